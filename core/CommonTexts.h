#pragma once

#include <QString>

// Texts that several parts of the program use alike.
namespace commontexts {

// The first entry of the inscription box: no inscription at all.
inline const QString PlainInscription = QStringLiteral("無　地");
// The font of the filler lines and blanks that place the text, and of
// measuring, unless a job sets another.
inline const QString DefaultSpacerFontName = QStringLiteral("ＭＳ 明朝");

// The title of every box that asks the user to correct an entry.
inline const QString InputCheckTitle = QStringLiteral("入力事項の確認");
inline const QString SizeNotFound = QStringLiteral("選択された短冊サイズが見つかりません。");
// A file the user chose could not be written; the old one is kept.
inline const QString SaveFailedTitle = QStringLiteral("ファイルに保存");
inline const QString SaveFailed = QStringLiteral("ファイルに保存できませんでした。");

} // namespace commontexts
