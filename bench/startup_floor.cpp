// SPDX-License-Identifier: GPL-3.0-or-later
// The floor of the calculator window's start-up: a program with nothing of Zentu in it,
// only Qt's own controls of the kinds the window is made of, a window of its size with a
// plain-text memo, a scroll bar and sixty push buttons in the desktop's default fonts and
// style. The start-up benchmark times it in the "before" place:
//
//   xvfb-run -a -s '-screen 0 1280x1024x24' build/bin/zentu_bench_startup
//       --zentu-before=build/bin/zentu_startup_floor
//
// and its after_before counter is then Zentu's time against the floor's.
#include <QApplication>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QWidget>

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    window.setFixedSize(289, 532);
    auto* memo = new QPlainTextEdit(&window);
    memo->setGeometry(8, 8, 269, 175);
    auto* bar = new QScrollBar(Qt::Horizontal, &window);
    bar->setGeometry(8, 186, 269, 17);
    for (int i = 0; i < 60; ++i) {
        auto* key = new QPushButton(QString::number(i), &window);
        key->setGeometry(6 + (i % 7) * 39, 210 + (i / 7) * 35, 38, 25);
    }
    window.show();
    return QApplication::exec();
}
