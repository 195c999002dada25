#include <QApplication>
#include <QLabel>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QLabel placeholder("Zorvix Launch");
    placeholder.show();
    return app.exec();
}
