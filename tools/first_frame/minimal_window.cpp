// The floor the program's first frame and memory are measured against: an empty main window of
// the main window's size, linked to Qt Widgets alone (measure-first-frame starts both).
#include <QApplication>
#include <QMainWindow>
#include <QWidget>

int main(int argc, char** argv) {
  QApplication app(argc, argv);
  QMainWindow window;
  window.setWindowTitle(QStringLiteral("Minimal window"));
  window.setCentralWidget(new QWidget(&window));
  window.resize(771, 562);
  window.show();
  return QApplication::exec();
}
