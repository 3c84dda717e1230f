#pragma once

#include "core/PaperKindCatalogue.h"
#include "core/RegisteredSizeTable.h"
#include "settings/registration/RegistrationTexts.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <optional>

namespace settings {

// The operations on the registered sizes that the settings dialog and the
// set-up wizard share. Names are compared exactly, always against the
// one-line style's name.
namespace registration {

inline const QString DuplicateSizeName
    = QStringLiteral("この名称は既に登録されています。ユーザー登録名を変更して下さい。");
inline const QString SizeTableFull = QStringLiteral("短冊サイズは101件まで登録できます。");
inline const QString SizeNotAccepted = QStringLiteral("設定できないサイズです。");
inline const QString NoTemplateChosen = QStringLiteral("ひな形を選択して下さい。");

// A new size starts from a template: a paper kind picked from the list,
// whose entry starts with the kind's name.
inline QString templateKindName(const QString &listEntry)
{
    return listEntry.left(core::PaperKind::KindNameLength);
}
// The catalogue row of the template's kind (rows 1 to
// core::PaperKindLastIndex); nothing when the kind is not there.
std::optional<int> templateRow(const core::PaperKindCatalogue &catalogue, const QString &kindName);

// A strip narrower than this cannot hold a column of text.
constexpr int NarrowestWidthMm = 30;
// How far under the kind's height a strip may be before the name may not
// show whole.
constexpr int HeightToleranceMm = 3;
bool isTooNarrow(const QString &widthText);
bool isTooShort(const core::PaperKindCatalogue &catalogue, int kindRow, const QString &heightText);

// Registering a size under its kind's own name is asked about first.
inline const QString KindNameQuestionTitle = QStringLiteral("短冊サイズ名登録");
QString kindNameQuestion(const QString &name);

// The first entry whose one-line SizeName equals the name exactly; count()
// when there is none.
int findSizeByName(const core::RegisteredSizeTable &table, const QString &name);

// Millimetres typed as text: read as a number and rounded half to even.
// Nothing when the text is no number or lies outside 16 bits.
std::optional<int16_t> readMillimetres(const QString &text);

// Appends a size with the same kind and name in every style and all shifts
// 0. A width or height that reads as nothing is stored as 0 (the kind's
// default). False, and nothing changes, when the table is full.
bool appendRegisteredSize(core::RegisteredSizeTable &table, const QString &kindName, const QString &sizeName,
                          const QString &widthText, const QString &heightText);
// Deletes an entry; the later entries move down by one.
void removeRegisteredSize(core::RegisteredSizeTable &table, int index);
// Renames an entry in every style; a width or height that reads as nothing
// keeps its old value. The kind and the shifts stay.
void changeRegisteredSize(core::RegisteredSizeTable &table, int index, const QString &sizeName,
                          const QString &widthText, const QString &heightText);

// Why a new size must not be registered under this name with these
// millimetres: the refusal's message, or nothing when it may.
std::optional<QString> refuseNewSize(const core::RegisteredSizeTable &table, const QString &sizeName,
                                     const QString &widthText, const QString &heightText);
// The same for a change of entry `index` (which may keep its own name).
std::optional<QString> refuseSizeChange(const core::RegisteredSizeTable &table, int index, const QString &sizeName,
                                        const QString &widthText, const QString &heightText);

// Every registered size's one-line name, in table order.
QStringList registeredSizeNames(const core::RegisteredSizeTable &table);

} // namespace registration

} // namespace settings
