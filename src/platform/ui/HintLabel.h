#pragma once

#include <QWidget>

namespace vesk {

// One line of hint text, shortened to fit. Unlike a QLabel its changing text never lays the
// window out again (a tab widget above a relaid page repaints all of it), and its size does
// not follow the text, so the row it sits in does not move as the hints change.
class HintLabel : public QWidget
{
    Q_OBJECT

public:
    explicit HintLabel(QWidget* parent = nullptr);
    explicit HintLabel(const QString& text, QWidget* parent = nullptr);

    QString text() const { return m_text; }
    void setText(const QString& text);
    void clear() { setText({}); }

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QString m_text;
};

} // namespace vesk
