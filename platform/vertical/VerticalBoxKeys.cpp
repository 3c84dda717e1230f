/*
 * Maps key presses to box commands through two tables and turns caret-move commands into text
 * positions on a laid-out box. Moves are looked up with Shift masked out, and Shift is then
 * reported as extending the selection. Edits are looked up with the exact modifiers, which is how
 * Shift+Delete reaches Cut. Column moves rely on VerticalCaret to find the column holding a
 * position.
 */
#include "platform/vertical/VerticalBoxKeys.h"

#include "platform/vertical/VerticalCaret.h"

#include <QKeyEvent>

namespace platform {

namespace {

struct Binding
{
    int key;
    Qt::KeyboardModifiers modifiers;
    BoxCommand command;
};

constexpr Qt::KeyboardModifiers None = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Ctrl = Qt::ControlModifier;
constexpr Qt::KeyboardModifiers Shift = Qt::ShiftModifier;
constexpr Qt::KeyboardModifiers Alt = Qt::AltModifier;

// Moves, looked up without Shift (Shift only extends the selection).
const Binding Moves[] = {
    {Qt::Key_Down, None, BoxCommand::NextCharacter},
    {Qt::Key_Up, None, BoxCommand::PreviousCharacter},
    {Qt::Key_Left, None, BoxCommand::NextColumn},
    {Qt::Key_Right, None, BoxCommand::PreviousColumn},
    {Qt::Key_Home, None, BoxCommand::ColumnStart},
    {Qt::Key_End, None, BoxCommand::ColumnEnd},
    {Qt::Key_Home, Ctrl, BoxCommand::TextStart},
    {Qt::Key_End, Ctrl, BoxCommand::TextEnd},
};

const Binding Edits[] = {
    {Qt::Key_Return, None, BoxCommand::NewParagraph},
    {Qt::Key_Enter, None, BoxCommand::NewParagraph},
    {Qt::Key_Backspace, None, BoxCommand::DeleteBackward},
    {Qt::Key_Delete, None, BoxCommand::DeleteForward},
    {Qt::Key_Z, Ctrl, BoxCommand::Undo},
    {Qt::Key_Backspace, Alt, BoxCommand::Undo},
    {Qt::Key_X, Ctrl, BoxCommand::Cut},
    {Qt::Key_Delete, Shift, BoxCommand::Cut},
    {Qt::Key_C, Ctrl, BoxCommand::Copy},
    {Qt::Key_Insert, Ctrl, BoxCommand::Copy},
    {Qt::Key_V, Ctrl, BoxCommand::Paste},
    {Qt::Key_Insert, Shift, BoxCommand::Paste},
};

template <std::size_t N>
BoxCommand find(const Binding (&table)[N], int key, Qt::KeyboardModifiers modifiers)
{
    for (const Binding &binding : table) {
        // Modifiers must match exactly, so Ctrl+Alt+Z, or any key with an extra modifier, gives
        // None.
        if (binding.key == key && binding.modifiers == modifiers)
            return binding.command;
    }
    return BoxCommand::None;
}

const LaidOutColumn *columnAt(const LaidOutBox &box, qsizetype position)
{
    // columnOf gives a negative index when the position lies in no column, and that becomes null.
    const qsizetype c = VerticalCaret::columnOf(box, position);
    return c < 0 ? nullptr : &box.columns[c];
}

// A wrapped column's end is where the next column starts, so its own last
// place is before its last character.
qsizetype columnEnd(const LaidOutBox &box, qsizetype position)
{
    const qsizetype c = VerticalCaret::columnOf(box, position);
    if (c < 0)
        return position;
    const LaidOutColumn &column = box.columns[c];
    // A column ending a paragraph, the last column, or one with fewer than two caret stops ends at
    // textEnd. Otherwise End lands on the second-to-last stop: with stops 10, 11 and 12 it goes to
    // 11.
    if (column.endsParagraph || c + 1 == box.columns.size() || column.caretStops.size() < 2)
        return column.textEnd;
    return column.caretStops[column.caretStops.size() - 2].position;
}

} // namespace

BoxKey boxKeyFor(const QKeyEvent &event)
{
    // The keypad flag is dropped so keypad Enter and keypad navigation keys match as the main keys
    // do.
    const Qt::KeyboardModifiers modifiers = event.modifiers() & ~Qt::KeypadModifier;
    const BoxCommand move = find(Moves, event.key(), modifiers & ~Qt::ShiftModifier);
    if (move != BoxCommand::None)
        return {move, modifiers.testFlag(Qt::ShiftModifier)};
    return {find(Edits, event.key(), modifiers), false};
}

bool isCaretMove(BoxCommand command)
{
    // Relies on declaration order: every command from NextCharacter through TextEnd is a move, so
    // a new move must be declared inside that range.
    return command >= BoxCommand::NextCharacter && command <= BoxCommand::TextEnd;
}

qsizetype caretTarget(const LaidOutBox &box, qsizetype position, BoxCommand command)
{
    switch (command) {
    case BoxCommand::NextCharacter:
        return VerticalCaret::nextPosition(box, position);
    case BoxCommand::PreviousCharacter:
        return VerticalCaret::previousPosition(box, position);
    case BoxCommand::NextColumn:
        return VerticalCaret::positionInColumnToLeft(box, position);
    case BoxCommand::PreviousColumn:
        return VerticalCaret::positionInColumnToRight(box, position);
    case BoxCommand::ColumnStart: {
        // With no column at the position, the caret stays where it is.
        const LaidOutColumn *column = columnAt(box, position);
        return column ? column->textStart : position;
    }
    case BoxCommand::ColumnEnd:
        return columnEnd(box, position);
    case BoxCommand::TextStart:
        return 0;
    case BoxCommand::TextEnd:
        // The whole text's length, the place after its last character.
        return box.text.size();
    default:
        // Edits and None leave the position unchanged.
        return position;
    }
}

} // namespace platform
