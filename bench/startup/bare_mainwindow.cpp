// The yardstick of the start-up benchmark: a minimal Qt Widgets program that shows one
// QMainWindow of the main window's size and reports its first paint as the program does.

#include "app/FirstPaintReport.h"

#include <QApplication>
#include <QMainWindow>

int main(int argc, char** argv)
{
    vesk::FirstPaintReport firstPaint;
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(1180, 760);
    window.show();
    firstPaint.watch(&window);
    return QApplication::exec();
}
