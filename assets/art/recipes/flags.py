"""Country flags, from Debian's iso-flags-svg."""

from functools import partial
from pathlib import Path

from kit.sprites import SvgFile, register

FLAGS = Path("/usr/share/iso-flags-svg/country-4x3")

if not FLAGS.is_dir():
    raise SystemExit(f"{FLAGS} is missing: install iso-flags-svg")
for flag in sorted(FLAGS.glob("??.svg")):
    register(f"flags/{flag.stem}", partial(SvgFile, 96, 72, flag))
