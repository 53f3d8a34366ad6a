// The least a maximized Qt Widgets window weighs: a main window with a menu bar and one label,
// nothing else. Started by `velmora_bench compare --program` beside a peer, it shows what opening
// maximized costs before any of Velmora's own content.
#include <QApplication>
#include <QLabel>
#include <QMainWindow>
#include <QMenuBar>

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    QMainWindow window;
    window.setWindowTitle(QStringLiteral("Bare window"));
    window.menuBar()->addMenu(QStringLiteral("&Test"))->addAction(QStringLiteral("&Start"));
    window.menuBar()->addMenu(QStringLiteral("&Options"));
    window.setCentralWidget(new QLabel(QStringLiteral("5")));
    window.showMaximized();
    return app.exec();
}
