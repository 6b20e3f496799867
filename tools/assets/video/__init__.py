"""Makes video files."""
