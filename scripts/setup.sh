# Shared by ./run and ./test: installs what is missing and builds a preset.

# Installs the packages named on standard input that this machine lacks.
install_packages() {
  local wanted missing=() package
  wanted=$(grep -vE '^(#|$)')
  if ! grep -qs '^VERSION_CODENAME=bookworm' /etc/os-release; then
    [ -d build ] || echo "This is not Debian 12, so nothing is installed for you. Install your system's" \
      "equivalents of these packages:" $wanted >&2
    return
  fi
  for package in $wanted; do
    [ "$(dpkg-query -W -f='${db:Status-Status}' "$package" 2>/dev/null)" = installed ] || missing+=("$package")
  done
  [ ${#missing[@]} -gt 0 ] || return 0

  echo "Installing: ${missing[*]}"
  local as_root=()
  [ "$(id -u)" = 0 ] || as_root=(sudo)
  "${as_root[@]}" apt-get update -qq
  "${as_root[@]}" env DEBIAN_FRONTEND=noninteractive apt-get install -y -qq --no-install-recommends "${missing[@]}"
}

# build PRESET [TARGET...]
build() {
  local preset=$1
  shift
  if [ "${CI:-}" = true ]; then
    cmake --preset "$preset" -DCROWNSPIRE_WERROR=ON
  elif [ ! -f "build/$preset/build.ninja" ]; then
    cmake --preset "$preset"
  fi
  cmake --build --preset "$preset" --target "${@:-all}"
}
