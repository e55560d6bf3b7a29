#pragma once

#include <QString>
#include <QStringList>

namespace vesk::DefaultTextIds {

// The ids of the default-text library.
const QStringList& ids();
// The title the default-text window shows for an id opened with F5; empty for the ids that
// are not opened there.
QString title(const QString& defaID);

} // namespace vesk::DefaultTextIds
