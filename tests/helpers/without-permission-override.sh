#!/bin/sh
# Runs a command so that file permissions hold for it: as root, without the capabilities that
# override them.
export ORVAX_PERMISSIONS_REQUIRED=1
if [ "$(id -u)" = 0 ]; then
  exec setpriv --inh-caps -dac_override,-dac_read_search --bounding-set -dac_override,-dac_read_search "$@"
fi
exec "$@"
