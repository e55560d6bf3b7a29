#pragma once

#include <QWidget>

class QHBoxLayout;
class QLabel;
class QLineEdit;

namespace vesk {

class DatePicker;

// The heading line of a report window: the report text, the report number (hidden until F2
// in the report text shows it) and the report date; the window adds its buttons at the end.
class ReportHeadingLine : public QWidget
{
    Q_OBJECT

public:
    explicit ReportHeadingLine(QWidget* parent = nullptr);

    QLineEdit* reportno() const { return m_reportno; }
    QLineEdit* reporttext() const { return m_reporttext; }
    DatePicker* ReportDate() const { return m_reportDate; }

    // Shows a report's date and numbers.
    void showNumbers(const QDate& date, const QString& reportNo, const QString& reportText);

    // A kind whose heading reads otherwise names its number and date captions.
    void setCaptions(const QString& numberCaption, const QString& dateCaption);

    // Puts a widget at the right end of the line.
    void addTrailing(QWidget* widget);

Q_SIGNALS:
    void reportNoChanged();
    // A key was released in the report text (after F2 has shown or hidden the number).
    void reportTextKeyReleased();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLineEdit* m_reportno;
    QLineEdit* m_reporttext;
    DatePicker* m_reportDate;
    QLabel* m_numberCaption;
    QLabel* m_dateCaption;
    QHBoxLayout* m_layout;
};

} // namespace vesk
