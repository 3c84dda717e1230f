/*
 * Registers and deletes inscriptions in a core::InscriptionList and supplies the built-in
 * suggestion texts that the panels offer. Registration trims the typed text and converts it to its
 * stored CP932 form. It then applies four checks in a fixed order: empty, duplicate, full,
 * storable. Only a text that passes all four is appended. Deletion removes the first exact match.
 * Every call reports its result as an InscriptionResult, which carries a message ready to show
 * when the call is refused.
 */
#include "settings/registration/InscriptionRegistration.h"

#include "platform/base/Cp932.h"
#include "settings/registration/RegistrationTexts.h"

using platform::Cp932;
using core::InscriptionList;

namespace settings {

namespace registration {

namespace {

// The leading mark of a suggestion in its kept form; fillSuggestionList passes on only the entries
// that begin with it.
const QString FullWidthBlank = QStringLiteral("\u3000");

// Every refusal carries index -1, so callers never read a position from a refused result.
InscriptionResult refused(InscriptionOutcome outcome, const QString &text, const QString &message)
{
    return InscriptionResult{.outcome = outcome, .text = text, .message = message, .index = -1};
}

} // namespace

InscriptionResult registerInscriptionIn(InscriptionList &list, const QString &typed)
{
    // Compared and kept as the data file will give it back.
    const QString text = Cp932::storedForm(trimBlanks(typed));
    if (text.isEmpty())
        return refused(InscriptionOutcome::Empty, text, QStringLiteral("表書きを選択して下さい。"));
    // Duplicates are checked before fullness, so a duplicate typed into a full list is reported as
    // Duplicate, not Full.
    for (int index = 0; index < list.count(); ++index) {
        if (list.at(index) == text)
            return refused(InscriptionOutcome::Duplicate, text,
                           QStringLiteral("この表書きは既に登録されています。確認して下さい。"));
    }
    if (list.isFull())
        return refused(InscriptionOutcome::Full, text, QStringLiteral("表書きは201件まで登録できます。"));
    // The storable check runs on the converted form, because that form is what will be written.
    const StorableText storable = checkInscriptionText(text);
    if (storable != StorableText::Fine)
        return refused(InscriptionOutcome::NotStorable, text, storableTextMessage(storable));
    // The count is read before the append, so it equals the new entry's position: with 3 entries
    // registered, the new one gets index 3.
    const int index = list.count();
    list.append(text);
    return InscriptionResult{
        .outcome = InscriptionOutcome::Registered, .text = text, .message = {}, .index = index};
}

InscriptionResult deleteInscriptionFrom(InscriptionList &list, const QString &text)
{
    // Matching is exact and the text is not trimmed, so "御礼 " does not match a stored "御礼".
    for (int index = 0; index < list.count(); ++index) {
        if (list.at(index) == text) {
            // The later entries shift down. The returned index is where the deleted entry stood,
            // and the next entry now holds that position, if there is one.
            list.removeAt(index);
            return InscriptionResult{
                .outcome = InscriptionOutcome::Deleted, .text = text, .message = {}, .index = index};
        }
    }
    // Nothing matched; the shared DataNotFound text is the message.
    return refused(InscriptionOutcome::NotFound, text, DataNotFound);
}

// A function-local static, built on the first call and returned by reference thereafter.
const QStringList &inscriptionSuggestions()
{
    static const QStringList suggestions{
        QStringLiteral("　御年賀　　"), QStringLiteral("　御中元　　"), QStringLiteral("　御歳暮　　"),
        QStringLiteral("　御年始　　"), QStringLiteral("　新春御挨拶"), QStringLiteral("　寒中御見舞"),
        QStringLiteral("　寒中御伺い"), QStringLiteral("　暑中御見舞"), QStringLiteral("　暑中御伺い"),
        QStringLiteral("　残暑御見舞"), QStringLiteral("　残暑御伺い"), QStringLiteral("　粗品　　　"),
        QStringLiteral("　寸志　　　"), QStringLiteral("　寄贈　　　"), QStringLiteral("　贈呈　　　"),
        QStringLiteral("　謹呈　　　"), QStringLiteral("　進呈　　　"), QStringLiteral("　献上　　　"),
        QStringLiteral("　御礼　　　"), QStringLiteral("　御禮　　　"), QStringLiteral("　感謝　　　"),
        QStringLiteral("　謝礼　　　"), QStringLiteral("　謹謝　　　"), QStringLiteral("　御餞別　　"),
        QStringLiteral("　御見舞　　"), QStringLiteral("　陣中御見舞"), QStringLiteral("　近火御見舞"),
        QStringLiteral("　水害御見舞"), QStringLiteral("　震災御見舞"), QStringLiteral("　火災御見舞"),
        QStringLiteral("　類焼御見舞"), QStringLiteral("　御祝　　　"), QStringLiteral("　御安産御祝"),
        QStringLiteral("　内祝　　　"), QStringLiteral("　出産内祝　"), QStringLiteral("　快気祝　　"),
        QStringLiteral("　寿　　　　"), QStringLiteral("　婚礼内祝　"), QStringLiteral("　宮参り御祝"),
        QStringLiteral("　初節句御祝"), QStringLiteral("　七五三御祝"), QStringLiteral("　御入学御祝"),
        QStringLiteral("　御進学御祝"), QStringLiteral("　御栄転御祝"), QStringLiteral("　御開店御祝"),
        QStringLiteral("　御開業御祝"), QStringLiteral("　御新築御祝"), QStringLiteral("　御成人御祝"),
        QStringLiteral("　上棟式御祝"), QStringLiteral("　竣工式御祝"), QStringLiteral("　落成式御祝"),
        QStringLiteral("　御挨拶　　"), QStringLiteral("　ご挨拶　　"), QStringLiteral("　御伺い　　"),
        QStringLiteral("　御祝儀　　"), QStringLiteral("　御詫び　　"), QStringLiteral("　粗葉　　　"),
        QStringLiteral("　粗菓　　　"), QStringLiteral("　松の葉　　"), QStringLiteral("　志　　　　"),
        QStringLiteral("　御佛前　　"), QStringLiteral("　御霊前　　"), QStringLiteral("　御香典　　"),
        QStringLiteral("　御香料　　"), QStringLiteral("　御供　　　"), QStringLiteral("　供養　　　"),
        QStringLiteral("　粗供養　　"), QStringLiteral("　満中陰　　"), QStringLiteral("　満中陰志　"),
        QStringLiteral("　忌明志　　"), QStringLiteral("　御玉串料　"), QStringLiteral("　御榊料　　"),
        QStringLiteral("　奉献　　　"), QStringLiteral("　粗供養　　"), QStringLiteral("　今日志　　"),
        QStringLiteral("　御花料　　"), QStringLiteral("　御ミサ料　"), QStringLiteral("　○○回忌志"),
        QStringLiteral("　召天記念　"), QStringLiteral("　御神前　　"), QStringLiteral("　奉納　　　"),
        QStringLiteral("　献供　　　"), QStringLiteral("　初穂料　　"), QStringLiteral("　御祈願料　"),
        QStringLiteral("　優勝　　　"), QStringLiteral("　準優勝　　"), QStringLiteral("　ドラコン賞"),
        QStringLiteral("　ニアピン賞"), QStringLiteral("　ベスグロ賞"), QStringLiteral("　ブービー賞"),
        QStringLiteral("　参加賞　　"), QStringLiteral("　努力賞　　"), QStringLiteral("　最優秀賞　"),
        QStringLiteral("　優秀賞　　"), QStringLiteral("　敢闘賞　　"),
    };
    return suggestions;
}

void fillSuggestionList(QStringList &list)
{
    for (const QString &entry : inscriptionSuggestions()) {
        if (entry.startsWith(FullWidthBlank))
            list << trimBlanks(entry);
    }
}

// Returns a copy in list order, for filling widgets without holding the list itself.
QStringList registeredInscriptions(const InscriptionList &list)
{
    QStringList texts;
    for (int index = 0; index < list.count(); ++index)
        texts << list.at(index);
    return texts;
}

} // namespace registration

} // namespace settings
