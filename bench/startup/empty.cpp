// The yardstick of the start-up benchmark: a Qt Widgets program that shows
// one empty main window of the launcher's size and does nothing else.
#include <QApplication>
#include <QMainWindow>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle("Empty Window");
    window.resize(309, 440);
    window.show();
    return app.exec();
}
