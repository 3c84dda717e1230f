#pragma once

#include "platform/vertical/LaidOutBox.h"

class QKeyEvent;

namespace platform {

// What a key does in a vertical rich-text box. Columns run top to bottom
// and right to left, so the arrows turn with the text: Down and Up step
// along the column, Left goes on to the next column and Right back to the
// previous one.
enum class BoxCommand {
    None,
    // caret moves (Shift extends the selection)
    NextCharacter,
    PreviousCharacter,
    NextColumn,
    PreviousColumn,
    ColumnStart,
    ColumnEnd,
    TextStart,
    TextEnd,
    // edits
    NewParagraph,
    DeleteBackward,
    DeleteForward,
    Undo,
    Cut,
    Copy,
    Paste,
};

struct BoxKey
{
    BoxCommand command = BoxCommand::None;
    bool extendsSelection = false;
};

// The command of a key press; None for a key that types text or does
// nothing here. Both the common shortcuts and the ones the editor's menus
// send (Alt+Backspace, Shift+Delete, Ctrl+Insert, Shift+Insert) work.
BoxKey boxKeyFor(const QKeyEvent &event);

bool isCaretMove(BoxCommand command);

// Where a caret move takes the caret from a position.
qsizetype caretTarget(const LaidOutBox &box, qsizetype position, BoxCommand command);

} // namespace platform
