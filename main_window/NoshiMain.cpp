#include "main_window/NoshiMain.h"

#include "core/ProgramState.h"

NoshiMain::NoshiMain(ProgramState &state, QWidget *parent)
    : QMainWindow(parent)
    , m_state(state)
{
    setObjectName(QStringLiteral("NoshiMain"));
    // Design size 9795 x 5955 twips, 56.7 twips to the millimetre.
    resize(656, 399);
    setWindowTitle(Caption);
}
