#pragma once

#include <QString>

// Message texts that several windows show alike.
namespace commontexts {

// The title of every box that asks the user to correct an entry.
inline const QString InputCheckTitle = QStringLiteral("入力事項の確認");
inline const QString SizeNotFound = QStringLiteral("選択された短冊サイズが見つかりません。");
// A file the user chose could not be written; the old one is kept.
inline const QString SaveFailedTitle = QStringLiteral("ファイルに保存");
inline const QString SaveFailed = QStringLiteral("ファイルに保存できませんでした。");

} // namespace commontexts
