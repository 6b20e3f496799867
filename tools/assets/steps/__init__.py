"""The steps of the asset build: every module here is one. See pipeline.find_steps."""
