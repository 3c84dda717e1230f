#pragma once

#include <QMainWindow>

class ProgramState;

// The main window: the program's start-up window; its life is the program's life.
class NoshiMain : public QMainWindow
{
    Q_OBJECT

public:
    static inline const QString Caption =
        QStringLiteral("ほしふで筆しごと　Hoshifude Brushworks Ver.1.0");

    explicit NoshiMain(ProgramState &state, QWidget *parent = nullptr);

private:
    ProgramState &m_state;
};
