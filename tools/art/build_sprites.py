#!/usr/bin/python3
"""Renders every recipe of assets/art into the three sprite variants."""

import argparse
import hashlib
import json
import os
import shutil
import sys
import tempfile
from concurrent.futures import ThreadPoolExecutor
from pathlib import Path

sys.dont_write_bytecode = True
import sources

# Pixels to a canvas unit: enough for the largest screen that gets the variant, so that nothing is drawn enlarged.
VARIANTS = {"sprites.v25": 0.5, "sprites.v50": 1.0, "sprites.v100": 1.4}
# Popups show these at up to twice their size, so they get twice the pixels. The game halves them where that is better.
SHOWN_ENLARGED = ("icons/",)


def sources_digest():
    digest = hashlib.sha256()
    for path in sources.source_files():
        digest.update(path.name.encode() + path.read_bytes())
    return digest.hexdigest()


def has_file(entry):
    return "band" not in entry


def is_complete(folder):
    index = folder / "index.json"
    return index.exists() and all(
        (folder / f"{name}.png").exists() for name, entry in json.loads(index.read_text()).items() if has_file(entry)
    )


def build_png(svg, width, height, target, cache):
    cached = cache / (hashlib.sha256(f"{width}x{height}{svg}".encode()).hexdigest() + ".png")
    if not cached.exists():
        png = sources.render(svg, width, height)
        # Several builds may share the cache, so a file appears there whole or not at all.
        with tempfile.NamedTemporaryFile(dir=cache, delete=False) as unfinished:
            unfinished.write(png)
        os.replace(unfinished.name, cached)
    target.parent.mkdir(parents=True, exist_ok=True)
    shutil.copyfile(cached, target)


def index_entry(picture):
    entry = {"width": picture.width, "height": picture.height, "pivot": [round(part, 5) for part in picture.pivot]}
    if picture.repeat:
        entry["repeat"] = True
    return entry


def finish_variant(folder, index):
    """Writes the index and removes the pictures whose recipes are gone."""
    for path in folder.rglob("*.png"):
        name = path.relative_to(folder).with_suffix("").as_posix()
        if name not in index or not has_file(index[name]):
            path.unlink()
    lines = ",\n".join(f"  {json.dumps(name)}: {json.dumps(entry)}" for name, entry in index.items())
    (folder / "index.json").write_text("{\n" + lines + "\n}\n")


def build(out, cache):
    cache.mkdir(parents=True, exist_ok=True)
    index, jobs = {}, []
    with ThreadPoolExecutor(os.cpu_count()) as pool:
        for name, recipe in sorted(sources.load_recipes().items()):
            picture = recipe()
            index[name] = index_entry(picture)
            bands = getattr(picture, "bands", ())
            for number, band in enumerate(bands):
                index[band] = index_entry(picture) | {"height": picture.height // len(bands)}
                index[band]["band"] = {"of": name, "number": number, "count": len(bands)}
            svg = picture.svg()
            density = 2 if name.startswith(SHOWN_ENLARGED) else 1
            for variant, scale in VARIANTS.items():
                # Bands of whole pixels keep their edges apart and look as they would alone.
                rows = len(bands) or 1
                width, height = (max(1, round(side * scale)) * density for side in (picture.width, picture.height / rows))
                height *= rows
                jobs.append(pool.submit(build_png, svg, width, height, out / variant / f"{name}.png", cache))
    for job in jobs:
        job.result()
    for variant in VARIANTS:
        finish_variant(out / variant, index)
    print(f"Built {len(index)} sprites in {len(VARIANTS)} variants")


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("--out", type=Path, required=True, help="the folder that receives sprites.v25, .v50 and .v100")
    out = parser.parse_args().out.resolve()

    stamp, digest = out / "sprites.stamp", sources_digest()
    if stamp.exists() and stamp.read_text() == digest and all(is_complete(out / variant) for variant in VARIANTS):
        return
    stamp.unlink(missing_ok=True)
    build(out, Path(os.environ.get("CROWNSPIRE_ART_CACHE") or out.parent / "art-cache"))
    stamp.write_text(digest)


if __name__ == "__main__":
    main()
