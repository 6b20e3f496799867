"""Puts the bundles into content packs, and writes the catalog and build info that say so."""

import hashlib
from datetime import datetime, timezone

from pipeline import AssetError

ORDER = 80

BASE_PACK = "base"
BUNDLE_FOLDER = "bundles"

# As ContentDeliveryMode and ContentDeliveryBackend number them.
BASE, FAST_FOLLOW, ON_DEMAND = 0, 1, 2
LOCAL_BACKEND = 0

# A new player needs the first house and the default look, and the closet shows every preview.
BASE_BUNDLES = ("room_01", "closet_default", "closet_preview_")
FAST_FOLLOW_PACKS = ("room_02",)


def run(build):
    bundles = sorted(build.bundles, key=lambda bundle: bundle.name)
    _check_keys(bundles)
    packs = {BASE_PACK: []}
    for bundle in bundles:
        packs.setdefault(_pack_of(bundle), []).append(bundle.address)

    build.write_json("packs.json", packs)
    build.write_json(
        "Resources/ContentDelivery/ContentPackCatalogSO.json",
        {
            "_packs": [{"PackName": name, "Mode": _mode_of(name)} for name in packs],
            "_bundles": [_bundle_entry(bundle) for bundle in bundles],
        },
    )
    build.write_json(
        "Resources/ContentDelivery/ContentDeliveryBuildInfo.json",
        {
            "_backend": LOCAL_BACKEND,
            "_bundleFolder": BUNDLE_FOLDER,
            "_buildTarget": "Linux",
            "_builtAtUtc": _last_change(build.sources),
            "_dependencies": [],
        },
    )


def _pack_of(bundle):
    return BASE_PACK if bundle.name.startswith(BASE_BUNDLES) else bundle.name


def _mode_of(pack):
    if pack == BASE_PACK:
        return BASE
    return FAST_FOLLOW if pack in FAST_FOLLOW_PACKS else ON_DEMAND


def _bundle_entry(bundle):
    assets = [{"Key": key, "AssetGuid": _guid(bundle, key)} for key in bundle.keys]
    return {"BundleName": bundle.name, "PackName": _pack_of(bundle), "Assets": assets}


def _guid(bundle, key):
    return hashlib.blake2s(f"{bundle.name}/{key}".encode(), digest_size=16).hexdigest()


def _last_change(sources):
    """The time of the newest source, so that a build with nothing to do writes nothing new."""
    newest = max(path.stat().st_mtime for path in sources.rglob("*"))
    return datetime.fromtimestamp(newest, timezone.utc).strftime("%Y-%m-%dT%H:%M:%SZ")


def _check_keys(bundles):
    holders = {}
    for bundle in bundles:
        for key in bundle.keys:
            if holders.setdefault(key, bundle.name) != bundle.name:
                raise AssetError(f"{bundle.name}: the content key {key} is in {holders[key]} too")
