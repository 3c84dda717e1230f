#pragma once

#include <QString>

// Message texts that several windows show alike.
namespace commontexts {

// The title of every box that asks the user to correct an entry.
inline const QString InputCheckTitle = QStringLiteral("入力事項の確認");
inline const QString SizeNotFound = QStringLiteral("選択された短冊サイズが見つかりません。");

} // namespace commontexts
