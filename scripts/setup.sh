#!/usr/bin/env bash
# Installs the build tools and libraries that the program needs (Debian 12; run as root).
set -euo pipefail
# The CJK fonts stand in for the Windows faces of the print and grid settings (宋体, 楷体, 黑体 ...);
# Noto CJK brings the real bold faces of the screen's headers. poppler-utils' pdftotext reads the
# printed PDFs back in the tests.
pkgs="cmake g++ make qt6-base-dev qt6-base-dev-tools libqt6printsupport6 libsqlite3-dev libgtest-dev libbenchmark-dev fonts-wqy-microhei fonts-noto-cjk fonts-arphic-ukai fonts-arphic-uming fonts-wqy-zenhei qt6-translations-l10n ccache poppler-utils"
missing=""
for p in $pkgs; do
  dpkg -s "$p" >/dev/null 2>&1 || missing="$missing $p"
done
if [ -n "$missing" ]; then
  export DEBIAN_FRONTEND=noninteractive
  apt-get update -qq
  apt-get install -y -qq $missing
fi
