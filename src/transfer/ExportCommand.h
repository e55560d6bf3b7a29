#pragma once

#include "transfer/TransferKind.h"

class QWidget;

namespace vesk {

class CommonDialog;

// The ribbon's Export Report on a report window: the refusal of a report not saved yet, the
// save-file dialog with the proposed name, the export with its progress over the window, and
// the failure shown. Each report window's Export_data calls it with its kind's declaration.
namespace ExportCommand {

inline const QString UnsavedMessage = QStringLiteral("Plase save the current report and then export ");
inline const QString UnsavedTitle = QStringLiteral("Vesk Alert");
inline const QString ErrorTitle = QStringLiteral("VESK Err");

void run(QWidget* window, const TransferKind& kind, qint32 transactionno, bool savedReport);

// The dialog the exports share; it keeps the folder chosen last.
CommonDialog& dialog();

} // namespace ExportCommand
} // namespace vesk
