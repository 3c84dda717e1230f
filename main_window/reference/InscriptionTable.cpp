/*
 * Builds the fixed inscription reference as a list of rows, each an inscription cell and a
 * description cell. A group header puts the group's name, its blanks and a rule of hyphens in the
 * first cell and leaves the description empty. Each occasion's rows get an inscription cell made
 * of an ideographic blank, the inscription, and ideographic blanks up to InscriptionCellLength.
 * They share one description: the visible phrase padded with ideographic blanks to a set length,
 * followed by hidden keywords. inscriptionTable concatenates the parts in order and ends with four
 * default rows.
 */
#include "main_window/reference/InscriptionTable.h"

#include <initializer_list>

namespace mainwindow {

namespace {

// This single ASCII space is mixed with ideographic blanks in some headers' blanks.
const QString Ascii = QStringLiteral(" ");

QString ideo(int count)
{
    // A count of zero gives an empty string, so the default trailingBlanks add nothing.
    return QString(count, IdeographicBlank);
}

QString text(const char16_t *literal)
{
    // The literal is read as null-terminated UTF-16.
    return QString::fromUtf16(literal);
}

// A group header: the name, its blanks, the rule and, in two headers, a
// blank after the rule.
InscriptionTable header(const char16_t *name, const QString &blanks, int dashes, int trailingBlanks = 0)
{
    // A header's first cell starts with its name, not with an ideographic blank, so
    // chosenInscription never takes it, and its empty description never matches a word search. For
    // example, header(u"婚礼", ideo(11), 80, 1) gives 2 + 11 + 80 + 1 = 94 characters.
    return {{text(name) + blanks + QString(dashes, u'-') + ideo(trailingBlanks), QString()}};
}

// How a description departs from the common form.
struct DescriptionForm
{
    // By default the phrase is padded to VisiblePhraseLength, so the keywords start at the same
    // position in every description.
    int padTo = VisiblePhraseLength;
    int trailingBlanks = 0;
};

// Rows of one occasion: each inscription in its own row, all with the same
// description.
InscriptionTable entries(std::initializer_list<const char16_t *> inscriptions, const char16_t *phrase,
                         const char16_t *keywords, DescriptionForm form = {})
{
    // The phrase is padded to form.padTo characters before the keywords. For example, ちょっとした贈り物
    // has 9 characters, so its padTo of 28 adds 19 ideographic blanks, which pushes its keywords
    // further right than the common form.
    const QString shown = text(phrase);
    const QString description =
        shown + ideo(form.padTo - shown.size()) + text(keywords) + ideo(form.trailingBlanks);
    InscriptionTable rows;
    for (const char16_t *inscription : inscriptions) {
        // The leading ideographic blank marks the cell as an inscription for chosenInscription,
        // which strips it off again. For example, 御中元 becomes a 4-character cell, then padded with
        // InscriptionCellLength − 4 blanks.
        const QString cell = IdeographicBlank + text(inscription);
        // Every inscription in one call gets its own row but shares the same description string,
        // so a word search finds all of them together.
        rows.append({cell + ideo(InscriptionCellLength - cell.size()), description});
    }
    return rows;
}

InscriptionTable blankRows(int count)
{
    // Default-constructed rows, appended after the last group.
    return InscriptionTable(count);
}

} // namespace

InscriptionTable inscriptionTable()
{
    // The order of the parts is the list tab's order. Searches stable-sort hits by inscription
    // cell, so equal cells, such as 寿 under both 婚礼 and 長寿, keep this order among themselves.
    // Headers vary their blanks and rule lengths one by one, and a few entries override padTo or
    // add trailing blanks to their descriptions.
    const InscriptionTable parts[] = {
        header(u"年間行事", Ascii + ideo(8), 40),
        entries({u"御年賀", u"御年始", u"新春御挨拶"}, u"元旦から１月初旬まで", u"年間行事お年賀お年始ご贈答品冬ご挨拶"),
        entries({u"寒中御見舞"}, u"歳暮・年賀時期をすぎたら　立春まで", u"年間行事ご贈答品お見舞い冬ご挨拶"),
        entries({u"寒中御伺い"}, u"歳暮・年賀時期をすぎたら　立春まで", u"年間行事ご贈答品お伺い冬ご挨拶"),
        entries({u"御中元"}, u"７月中旬まで　旧盆の地方は８月中旬まで", u"年間行事お中元ご贈答品夏ご挨拶"),
        entries({u"暑中御見舞"}, u"中元時期をすぎて立秋まで", u"年間行事ご贈答品お見舞い夏ご挨拶"),
        entries({u"暑中御伺い"}, u"中元時期をすぎて立秋まで", u"年間行事ご贈答品お伺い夏ご挨拶"),
        entries({u"残暑御見舞"}, u"立秋をすぎたら", u"年間行事ご贈答品お見舞い夏ご挨拶"),
        entries({u"残暑御伺い"}, u"立秋をすぎたら", u"年間行事ご贈答品お伺い夏ご挨拶"),
        entries({u"御歳暮"}, u"１２月初めから年末まで", u"年間行事お歳暮ご贈答品冬ご挨拶"),
        header(u"一般的な贈り物", Ascii + ideo(5), 47),
        entries({u"粗品"}, u"目上のひとへちょっとした贈り物", u"おみやげお土産ご贈答品粗品"),
        entries({u"寸志"}, u"目下のひとへちょっとした贈り物", u"おみやげお土産ご贈答品寸志"),
        entries({u"寄贈"}, u"会社や団体へ贈り物", u"寄贈品寄付"),
        entries({u"贈呈"}, u"会社や団体へ贈り物", u"贈呈品寄付"),
        entries({u"謹呈"}, u"目上のひとへ贈り物", u"謹呈"),
        entries({u"進呈"}, u"目上のひとへ贈り物", u"進呈"),
        entries({u"献上"}, u"目上のひとへ贈り物", u"献上品"),
        header(u"お礼・謝礼", Ascii + ideo(7), 56),
        entries({u"御礼"}, u"お世話になったお礼", u"謝礼感謝ご贈答品ご挨拶"),
        entries({u"御禮"}, u"お世話になったお礼　丁寧に", u"謝礼感謝ご贈答品ご挨拶"),
        entries({u"感謝", u"謝礼"}, u"お世話になった感謝の気持ち", u"謝礼お礼"),
        entries({u"謹謝"}, u"謹んで感謝の意を表す", u"謝礼感謝お礼"),
        entries({u"御餞別"}, u"転居、転勤等の餞別", u"お礼謝礼感謝御餞別感謝"),
        header(u"お見舞い", ideo(8) + Ascii, 89),
        entries({u"御見舞"}, u"病気けが入院のお見舞い", u"お見舞い災害見舞い火災見舞い震災見舞いお見舞い類焼見舞いご贈答品"),
        entries({u"陣中御見舞"}, u"陣中お見舞い", u"陣中御見舞お見舞い"),
        entries({u"近火御見舞"}, u"近火お見舞い", u"近火御見舞お見舞い"),
        entries({u"水害御見舞"}, u"水害お見舞い、災害お見舞い", u"水害御見舞お見舞い"),
        entries({u"震災御見舞"}, u"震災お見舞い、災害お見舞い", u"震災御見舞お見舞い"),
        entries({u"火災御見舞"}, u"火災お見舞い", u"火災御見舞お見舞い"),
        entries({u"類焼御見舞"}, u"類焼お見舞い", u"類焼御見舞お見舞い"),
        header(u"出産", Ascii + ideo(10), 94),
        entries({u"御祝", u"御安産御祝"}, u"出産のお祝い", u"慶事お祝い祝儀"),
        entries({u"内祝", u"出産内祝"}, u"出産祝いのお返し", u"慶事お礼返礼"),
        header(u"婚礼", ideo(11), 80, 1),
        entries({u"寿"}, u"□結婚の祝い", u"慶事お祝い婚礼祝儀"),
        entries({u"寿"}, u"□結婚披露宴当日の引き物", u"慶事お礼婚礼引き出物"),
        entries({u"内祝", u"婚礼内祝"}, u"□婚礼祝いのお返し", u"結婚慶事お礼返礼お返し"),
        header(u"結婚記念日", ideo(7) + Ascii, 78),
        entries({u"御祝"}, u"結婚記念日のお祝い", u"銀婚式金婚式慶事祝儀"),
        entries({u"内祝"}, u"結婚記念日祝のお返し・引き物", u"慶事お礼返礼引き出物慶事"),
        header(u"長寿", ideo(11) + Ascii, 83),
        entries({u"寿"}, u"敬老の日のお祝い", u"慶事長寿お祝い祝儀"),
        entries({u"寿"}, u"還暦、米寿、白寿等の祝い", u"慶事長寿お祝い祝儀"),
        entries({u"御祝"}, u"敬老の日のお祝い", u"慶事長寿お祝い祝儀"),
        entries({u"御祝"}, u"還暦、米寿、白寿等の祝い", u"慶事長寿お祝い祝儀"),
        entries({u"内祝"}, u"長寿祝いのお返し・引き物", u"慶事長寿お礼返礼引き出物"),
        header(u"その他のお祝い", ideo(6) + Ascii, 73),
        entries({u"御祝"}, u"お祝い事全般", u"慶事お祝い祝儀"),
        entries({u"宮参り御祝"}, u"お宮参りのお祝い", u"慶事お祝い祝儀"),
        entries({u"初節句御祝"}, u"初節句のお祝い", u"慶事お祝い祝儀"),
        entries({u"七五三御祝"}, u"七五三のお祝い", u"慶事お祝い祝儀"),
        entries({u"御入学御祝"}, u"入学のお祝い", u"慶事お祝い祝儀"),
        entries({u"御進学御祝"}, u"進学のお祝い", u"慶事お祝い祝儀"),
        entries({u"御卒業御祝"}, u"卒業のお祝い", u"慶事お祝い祝儀"),
        entries({u"御就職御祝"}, u"就職のお祝い", u"慶事お祝い祝儀"),
        entries({u"御栄転御祝"}, u"栄転のお祝い", u"慶事お祝い祝儀"),
        entries({u"御開店御祝"}, u"新規開店のお祝い", u"慶事お祝い祝儀"),
        entries({u"御開業御祝"}, u"新規開業のお祝い", u"慶事お祝い祝儀"),
        entries({u"御新築御祝"}, u"新築のお祝い", u"慶事お祝い祝儀"),
        entries({u"御成人御祝"}, u"成人式のお祝い", u"慶事お祝い祝儀"),
        entries({u"上棟式御祝"}, u"上棟式のお祝い", u"慶事お祝い祝儀"),
        entries({u"竣工式御祝"}, u"竣工式のお祝い", u"慶事お祝い祝儀"),
        entries({u"落成式御祝"}, u"落成式のお祝い", u"慶事お祝い祝儀"),
        entries({u"内祝"}, u"お祝い事全般のお返し・引き物", u"慶事お礼返礼引き出物"),
        entries({u"快気祝", u"内祝"}, u"□病気見舞のお返し", u"全快祝い返礼慶事"),
        header(u"その他", ideo(10) + Ascii, 63),
        entries({u"御挨拶", u"ご挨拶"}, u"ご挨拶のしるし", u"御挨拶その他"),
        entries({u"御伺い"}, u"あらゆるお見舞い、ご挨拶に", u"お伺い御挨拶その他"),
        entries({u"御祝儀"}, u"御祝儀", u"お礼感謝その他", {.trailingBlanks = 1}),
        entries({u"御詫び"}, u"人に迷惑をかけたとき", u"トラブルおわびるその他"),
        entries({u"粗葉"}, u"そこそこの贈り物", u"おみやげお土産ご贈答品粗品その他"),
        entries({u"粗菓"}, u"お菓子などの手みやげ", u"おみやげお土産ご贈答品粗品その他"),
        entries({u"松の葉"}, u"ちょっとした贈り物", u"まつのはその他おみやげお土産ご贈答品粗品", {.padTo = 28}),
        header(u"弔事・一般", Ascii + ideo(8), 60),
        entries({u"御霊前"}, u"宗教を問わず　お供え物（香典）", u"弔事仏事神事キリスト教御香典"),
        entries({u"志"}, u"宗教を問わず　仏事のお返し（香典返し）", u"弔事仏事神事キリスト教返礼"),
        header(u"弔事・仏式", Ascii + ideo(8), 60),
        entries({u"御佛前", u"御霊前", u"御香典", u"御香料"}, u"仏式のお供え物（香典）", u"弔事仏事御香典"),
        entries({u"御供"}, u"仏式のお供え物（品物）", u"弔事仏事", {.trailingBlanks = 1}),
        entries({u"志", u"供養", u"粗供養", u"満中陰", u"満中陰志", u"忌明志"}, u"仏式の香典返し", u"弔事仏事返礼お返し"),
        header(u"弔事・神式", ideo(8) + Ascii, 50, 1),
        entries({u"御霊前", u"御神前", u"御玉串料", u"御榊料"}, u"神式のお供え物（香典）", u"弔事神事御香典仏事"),
        entries({u"御供", u"奉献"}, u"神式のお供え物（品物）", u"弔事神事仏事"),
        entries({u"粗供養", u"志", u"今日志"}, u"神式の香典返し", u"弔事神事返礼仏事お返し"),
        header(u"弔事・キリスト教式", Ascii + ideo(4), 59),
        entries({u"御霊前", u"御花料"}, u"キリスト教式のお供え物（香典）", u"弔事御香典仏事カソリックプロテスタント", {.trailingBlanks = 2}),
        entries({u"御ミサ料"}, u"キリスト教式のお供え物", u"弔事御香典仏事カソリックプロテスタント", {.trailingBlanks = 2}),
        entries({u"志"}, u"キリスト教式の香典返し", u"弔事返礼仏事カソリックプロテスタントお返し"),
        header(u"法要・仏式", Ascii + ideo(8), 59),
        entries({u"御佛前", u"御香料"}, u"仏式　法要のお供え物", u"弔事仏事法事仏事"),
        entries({u"御供"}, u"仏式　法要のお供え物（品物）", u"弔事仏事法事仏事", {.trailingBlanks = 1}),
        entries({u"志", u"粗供養", u"○○回忌志"}, u"仏式　法要のお返し・引き物", u"弔事仏事法事返礼引き出物仏事"),
        header(u"法要・神式", Ascii + ideo(8), 59),
        entries({u"御玉串料", u"御榊料"}, u"神式　法要のお供え物", u"弔事神事法事仏事"),
        entries({u"御供", u"奉献"}, u"神式　法要のお供え物（品物）", u"弔事神事法事仏事"),
        entries({u"志", u"今日志", u"○○日祭志"}, u"神式　法要のお返し・引き物", u"弔事神事法事返礼引き出物仏事"),
        header(u"法要・キリスト教式", ideo(5) + Ascii, 49),
        entries({u"御花料"}, u"キリスト教式　追悼ミサ・記念式のお供え物", u"弔事法事法要追悼式仏事カソリックプロテスタント", {.trailingBlanks = 2}),
        entries({u"召天記念"}, u"キリスト教式　追悼ミサ・記念式のお返し", u"弔事法事法要返礼追悼式引き出物仏事カソリックプロテスタント"),
        header(u"神事・奉納", ideo(8) + Ascii, 57),
        entries({u"御神前"}, u"神事全般に", u"神事奉納品"),
        entries({u"奉納"}, u"神前にうやうやしく物を捧げる", u"神事奉納品"),
        entries({u"奉献"}, u"神前に酒などを供える", u"神事奉納品"),
        entries({u"献供"}, u"高額な金品を献上する", u"神事奉納品"),
        entries({u"御玉串料", u"御榊料"}, u"お祓いを受けたとき", u"神事奉納お礼"),
        entries({u"初穂料"}, u"お宮参り、結婚式などお祓いを受けたとき", u"神事奉納お礼"),
        entries({u"御祈願料"}, u"厄払い、合格祈願などお祓いを受けたとき", u"神事奉納お礼"),
        header(u"表彰・その他", Ascii + ideo(7), 55),
        entries({u"優勝"}, u"優勝", u"一般ゴルフ"),
        entries({u"準優勝"}, u"準優勝", u"一般ゴルフ"),
        entries({u"ドラコン賞"}, u"ドラコン賞", u"ゴルフ"),
        entries({u"ニアピン賞"}, u"ニアピン賞", u"ゴルフ"),
        entries({u"ベスグロ賞"}, u"ベストグロス賞", u"ゴルフ"),
        entries({u"ブービー賞"}, u"ブービー賞", u"一般ゴルフ", {.trailingBlanks = 1}),
        entries({u"参加賞"}, u"参加賞", u"一般ゴルフ", {.trailingBlanks = 1}),
        entries({u"努力賞"}, u"努力賞", u"一般ゴルフ", {.trailingBlanks = 2}),
        entries({u"最優秀賞"}, u"最優秀賞", u"一般"),
        entries({u"優秀賞"}, u"優秀賞", u"一般"),
        entries({u"敢闘賞"}, u"敢闘賞", u"一般"),
        blankRows(4),
    };
    // Appending the parts in array order flattens the groups into one table, each header just
    // above its entries.
    InscriptionTable table;
    for (const InscriptionTable &part : parts)
        table.append(part);
    return table;
}

} // namespace mainwindow
