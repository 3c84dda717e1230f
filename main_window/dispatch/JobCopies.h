#pragma once

#include "core/CommonTexts.h"

#include <QString>

// The copies of a job, read from the main window's copies box before
// anything else happens: 1 to 1000 copies, a question above 100.
namespace jobcopies {

constexpr int MinCopies = 1;
constexpr int MaxCopies = 1000;
// Above this many copies the user confirms the number first.
constexpr int ConfirmAbove = 100;

struct CopiesCheck
{
    enum class Verdict {
        Accept,  // print this many
        Confirm, // ask first
        Refuse,  // no number from 1 to 1000
    };
    Verdict verdict = Verdict::Refuse;
    int copies = 0;
};

// The copies box text as a whole number (a fraction rounds half to even).
// An empty box is taken as "1"; the caller writes that back.
CopiesCheck checkCopies(const QString &copiesText);

inline const QString ConfirmTitle = QStringLiteral("印刷部数の確認");
inline const QString &RefusalTitle = commontexts::InputCheckTitle;
inline const QString RefusalText = QStringLiteral("印刷部数は１から１０００までの数で入力してください。");

// The question before a large number of copies, with the box's text as typed.
QString confirmationText(const QString &copiesText);

} // namespace jobcopies
