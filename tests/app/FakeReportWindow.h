#pragma once

#include "common/ReportWindow.h"
#include "common/AppState.h"

#include <QList>
#include <QStringList>
#include <QShowEvent>

// A report window of any kind that records what the shell handed it when it loaded.
class FakeReportWindow : public vesk::ReportWindow
{
public:
    explicit FakeReportWindow(const QString& kind) : kind(kind) { ++created; }
    ~FakeReportWindow() override { all().removeAll(this); }

    QString kind;
    bool loaded = false;
    qint32 loadedId = -1;
    int loadedPolicyCode = -1;
    QString loadedShiftto;
    int saves = 0;

    static inline int created = 0;
    static QList<FakeReportWindow*>& all()
    {
        static QList<FakeReportWindow*> list;
        return list;
    }

    void Save_data() override { ++saves; }
    // A claim report's window shows the report it opened; a valuation or letter window none.
    qint32 shownReport() const override
    {
        static const QStringList claims{"MOT", "SPO", "RIN", "OPI", "INV", "MIS", "ENG", "FIR"};
        return claims.contains(kind) && loadedId > 0 ? loadedId : 0;
    }

protected:
    void showEvent(QShowEvent* event) override
    {
        if (!loaded) {
            loaded = true;
            loadedId = open_id;
            loadedPolicyCode = vesk::CurPolicyCode;
            loadedShiftto = vesk::CurShiftto;
            all() << this;
        }
        vesk::ReportWindow::showEvent(event);
    }
};

#include "app/ReportWindows.h"

// Every report kind gets the fake window, for as long as a test runs.
inline const QStringList fakeKinds{"MOT", "SPO", "RIN", "OPI", "INV", "MIS", "ENG", "FIR", "MAC", "MVL", "LET"};

inline void registerFakeWindows()
{
    for (const QString& kind : fakeKinds)
        vesk::ReportWindows::registerKind(kind,
                                          [](const QString& k) -> vesk::ReportWindow* { return new FakeReportWindow(k); });
}

inline void unregisterFakeWindows()
{
    for (const QString& kind : fakeKinds)
        vesk::ReportWindows::unregisterKind(kind);
}
