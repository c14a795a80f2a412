#!/usr/bin/env bash
# The program's figures on this computer's kernel, by hand: builds the benchmarks' tree and runs
# the whole program over LinuxHost inside sandboxes of its own namespaces, where it sees only the
# sandbox's processes and loopback connections. It prints, each against its target:
#   - from a new application's connection to its process being stopped (p50, p99, max; 300 ms),
#   - the program's CPU share idle in the tray with 1,000 connections held (2 % of a core),
#   - its resident memory then (40 MiB),
#   - from its start to its tray icon, less the splash's own ten seconds.
#   bench/app/figures.sh [--apps=N] [--connections=N] [--idle-seconds=N]
# (options of build-test/bench/app/linux_figures; 200 applications, 1,000 connections and 30 s by
# default). The ten-minute run on the simulated machine is bench/app/long_run.sh.
source "$(dirname "$0")/../../scripts/common.sh"
qv_install_packages
qv_build build-test -DCMAKE_BUILD_TYPE=RelWithDebInfo -DQV_WERROR=ON >/dev/null
exec "$QV_ROOT/build-test/bench/app/linux_figures" "$@"
