#pragma once

#include "common/ReportForm.h"

#include <QWidget>
#include <functional>

// A report window that records the calls of the shell and can fail on demand.
class FakeReport : public QWidget, public vesk::ReportForm
{
public:
    int saves = 0;
    int prints = 0;
    int exports = 0;
    std::function<void()> onSave;
    std::function<void()> onPrint;

    void Save_data() override
    {
        ++saves;
        if (onSave)
            onSave();
    }
    void Print_report() override
    {
        ++prints;
        if (onPrint)
            onPrint();
    }
    void Export_data() override { ++exports; }
};

// A report window that answers neither Print nor Export.
class SaveOnlyReport : public QWidget, public vesk::ReportForm
{
public:
    int saves = 0;
    void Save_data() override { ++saves; }
};
