#pragma once

#include <QDialog>

class QComboBox;
class QLineEdit;
class QPushButton;
class QTabWidget;

namespace vesk {

class VeskGrid;

// The loss-format designer "Total loss format design": the lines of one format on the page
// "Loss Master", the list of formats on "Loss Group master". New, Save and Delete act on the
// page shown; nothing is stored before Save.
class Totalloss : public QDialog
{
    Q_OBJECT

public:
    enum Page { LinesPage = 0, FormatsPage = 1 };
    enum LineCol { LineSrno = 0, LineCaption, LineSymbol, LineLink, LinePercent, LineIsPer, LineId, LineCols };
    enum FormatCol { FormatNo = 0, FormatName, FormatFooter, FormatCols };

    explicit Totalloss(QWidget* parent = nullptr);

    // Whether a Save or Delete changed the stored formats.
    bool changed() const { return m_changed; }

    QTabWidget* pages() const { return m_pages; }
    QComboBox* fglossmaster() const { return m_picker; }
    VeskGrid* FgLossMasterDeta() const { return m_lines; }
    VeskGrid* FgTotlossHed() const { return m_formats; }
    QLineEdit* lossIdBox() const { return m_lossId; }

    // Shows the format's number, captions and lines on the page "Loss Master".
    void showFormat(int lossId);
    void newClicked();
    void saveClicked();
    void deleteClicked();

private:
    void fillPicker();
    void fillFormatList();
    void loadLines(int lossId);
    void newLine();
    void newFormat();
    void saveLines();
    void saveFormats();
    void deleteLine();
    void deleteFormat();

    QTabWidget* m_pages;
    QComboBox* m_picker;
    QLineEdit* m_lossId;
    QLineEdit* m_totalHead;
    QLineEdit* m_groupName;
    VeskGrid* m_lines;
    VeskGrid* m_formats;
    bool m_changed = false;
};

} // namespace vesk
