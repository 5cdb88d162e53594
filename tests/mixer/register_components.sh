#!/usr/bin/env bash
# `orvax-terminal --register-components` enters the mixer library beside the program in the user's
# component registry, without a display, and ends.
# Usage: register_components.sh PROGRAM LIBRARY
set -euo pipefail
program="$1"
library="$(readlink -f "$2")"
config="$(mktemp -d)"
trap 'rm -rf "$config"' EXIT

env -u DISPLAY XDG_CONFIG_HOME="$config" "$program" --register-components
grep -qx "\[prjBexo.Bexo\]" "$config/orvax/components.ini"
grep -qx "path=$library" "$config/orvax/components.ini"
echo "registered $library"
