// SPDX-License-Identifier: GPL-2.0-or-later
#pragma once

#include <QString>
#include <QStringList>

namespace zorvix {

// The system's own words for an error code, as Windows shows them, with the
// message's inserts filled in order (%1 from the first, and so on); an insert
// not given stays empty rather than showing its placeholder.
QString systemText(quint32 code, const QStringList& inserts = {});

} // namespace zorvix
