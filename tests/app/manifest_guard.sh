# Sourced by the install and package tests. The build's install_manifest.txt
# lists what the user's own install put on the machine, for its removal, and
# it may belong to root: both tests install the build by its component, so
# that CMake writes install_manifest_Unspecified.txt instead, and check that
# the user's list is left as it was.
#   manifest_guard_start <build folder>   before installing
#   manifest_guard_cleanup                from the script's EXIT trap
#   manifest_guard_check <what wrote>     after installing; fails if it changed

manifest_state() {
  if [ -e "$1" ]; then
    stat -c '%i %s %y' "$1"
    cksum 2> /dev/null < "$1" || echo unreadable
  else
    echo absent
  fi
}

manifest_guard_start() {
  guarded_manifest=$1/install_manifest.txt
  guarded_manifest_before=$(manifest_state "$guarded_manifest")
  # The component's own list goes again unless it was there before.
  component_manifest=$1/install_manifest_Unspecified.txt
  component_manifest_was_there=false
  [ -e "$component_manifest" ] && component_manifest_was_there=true
  return 0
}

manifest_guard_cleanup() {
  [ "${component_manifest_was_there:-true}" = true ] || rm -f "$component_manifest"
}

manifest_guard_check() {
  if [ "$(manifest_state "$guarded_manifest")" != "$guarded_manifest_before" ]; then
    echo "$1 wrote over $guarded_manifest, which lists what the user installed" >&2
    return 1
  fi
}
