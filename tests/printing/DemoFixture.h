#pragma once

#include <QString>

namespace vesk::test {

// The demonstration report's data in the test program folder: letterhead, report 125 with
// its particulars and amounts, and photoCount photographs in Photo/FINAL_125 with their
// phototransaction rows (the table the photo browser keeps, made here).
void createPhotoTransactionTable();
void addDemoReport(int photoCount);
// A JPEG of the given size with a number drawn on it.
void writePhoto(const QString& path, int number, int width = 640, int height = 480);
void addPhotoRow(int transactionno, const QString& folder, const QString& file);

} // namespace vesk::test
