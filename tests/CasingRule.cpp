// Reports functions, methods and record fields whose names start with a
// capital (PascalCase) in the given folders of a source tree:
//
//   casing_rule_check <tree> <folder>...
//
// Each is printed as "path:line: ..." and the exit status is 1 when there is
// any. It reads declarations lexically, so that it costs a fraction of a
// second rather than a parse of every file: the names declared in class and
// struct bodies and in namespaces (free functions, methods, fields), not
// those inside function bodies, and not out-of-line definitions (their
// declaration is checked where it stands). Overrides are skipped (a library
// names them), as are static data members (constants are PascalCase) and
// the few names a library looks up by spelling (LibraryNames below).

#include <algorithm>
#include <cctype>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace {

// Names GoogleTest and libFuzzer call by spelling, not through a virtual.
const std::set<std::string> LibraryNames
    = {"SetUp",    "TearDown", "SetUpTestSuite",        "TearDownTestSuite",
       "TestBody", "PrintTo",  "LLVMFuzzerTestOneInput"};

// Words that can stand before a name without being its type. hasTypeBefore ignores them, so
// "explicit Widget(" has no type and is taken for a constructor, while "static QString name(" has
// one.
const std::set<std::string> Specifiers
    = {"static",   "inline", "virtual",     "constexpr", "consteval",   "explicit",
       "extern",   "const",  "mutable",     "volatile",  "friend",      "typename",
       "unsigned", "signed", "Q_INVOKABLE", "constinit", "thread_local"};

// Words that make what follows an expression, not a declaration: "return Make(x);" or "new
// Widget(p)" puts one before the name, so hasTypeBefore refuses it.
const std::set<std::string> NotTypes
    = {"return", "new", "delete", "else", "case",   "throw",  "co_return", "goto",  "emit",   "Q_EMIT",
       "do",     "not", "and",    "or",   "sizeof", "typeid", "alignof",   "using", "typedef"};

// A token's text with the line tokenize was on when it pushed it; a raw string that spans lines
// gets its last line.
struct Token
{
    std::string text;
    int line = 0;
};

struct Finding
{
    int line = 0;
    std::string what;
    std::string name;
};

// Only letters and '_' start an identifier; under the default C locale, bytes of non-ASCII text do
// not count as letters.
bool isIdentStart(char c)
{
    return std::isalpha(static_cast<unsigned char>(c)) || c == '_';
}

bool isIdent(const std::string &t)
{
    return !t.empty() && isIdentStart(t[0]);
}

// A capital first and at least one small letter, no underscore: a macro
// (ALL_CAPS) or a prefixed name (BM_Name) is not PascalCase.
bool isPascalCase(const std::string &name)
{
    if (name.empty() || !std::isupper(static_cast<unsigned char>(name[0])))
        return false;
    bool lower = false;
    for (char c : name) {
        if (!std::isalnum(static_cast<unsigned char>(c)))
            return false;
        lower = lower || std::islower(static_cast<unsigned char>(c));
    }
    return lower;
}

bool isMacroName(const std::string &t)
{
    // At least two characters, all capitals, digits or '_': Q_OBJECT and TEST qualify, and a
    // one-letter template parameter such as T does not.
    if (!isIdent(t) || t.size() < 2)
        return false;
    return std::all_of(t.begin(), t.end(), [](char c) {
        return std::isupper(static_cast<unsigned char>(c)) || std::isdigit(static_cast<unsigned char>(c))
            || c == '_';
    });
}

// Comments, literals and preprocessor lines become blanks; line breaks stay.
std::vector<Token> tokenize(const std::string &src)
{
    std::vector<Token> tokens;
    int line = 1;
    size_t i = 0;
    const size_t n = src.size();
    // A '#' opens a directive only as the first non-blank character of a line.
    bool lineStart = true;
    while (i < n) {
        const char c = src[i];
        if (c == '\n') {
            ++line;
            ++i;
            lineStart = true;
            continue;
        }
        if (std::isspace(static_cast<unsigned char>(c))) {
            ++i;
            continue;
        }
        if (lineStart && c == '#') {
            // The directive is skipped to its end, following backslash-newline continuations and
            // counting their line breaks.
            while (i < n && src[i] != '\n') {
                if (src[i] == '\\' && i + 1 < n && src[i + 1] == '\n') {
                    ++line;
                    ++i;
                }
                ++i;
            }
            continue;
        }
        lineStart = false;
        if (c == '/' && i + 1 < n && src[i + 1] == '/') {
            while (i < n && src[i] != '\n')
                ++i;
            continue;
        }
        // A block comment's line breaks are counted; an unterminated one runs to the end of the
        // input.
        if (c == '/' && i + 1 < n && src[i + 1] == '*') {
            i += 2;
            while (i + 1 < n && !(src[i] == '*' && src[i + 1] == '/')) {
                line += src[i] == '\n';
                ++i;
            }
            i += 2;
            continue;
        }
        // Raw string: the delimiter is the text between R" and '(', so R"x(a)x" ends at )x". The
        // whole literal becomes one token, and its line breaks are counted.
        if (c == 'R' && i + 1 < n && src[i + 1] == '"') {
            const size_t open = src.find('(', i);
            const std::string delimiter = ")" + src.substr(i + 2, open - i - 2) + "\"";
            const size_t close = src.find(delimiter, open);
            const size_t end = close == std::string::npos ? n : close + delimiter.size();
            line += static_cast<int>(std::count(src.begin() + i, src.begin() + end, '\n'));
            tokens.push_back({"\"\"", line});
            i = end;
            continue;
        }
        // String and character literals end at the matching quote or a line break, with a
        // backslash skipping the next character; each becomes one literal token.
        if (c == '"' || c == '\'') {
            size_t j = i + 1;
            while (j < n && src[j] != c && src[j] != '\n') {
                if (src[j] == '\\')
                    ++j;
                ++j;
            }
            tokens.push_back({"\"\"", line});
            i = j + 1;
            continue;
        }
        if (isIdentStart(c)) {
            size_t j = i;
            while (j < n && (std::isalnum(static_cast<unsigned char>(src[j])) || src[j] == '_'))
                ++j;
            // An encoding prefix (u8"", L'') belongs to its literal.
            if (j < n && (src[j] == '"' || src[j] == '\'')) {
                i = j;
                continue;
            }
            tokens.push_back({src.substr(i, j - i), line});
            i = j;
            continue;
        }
        // Numbers, with letters, dots and digit separators (0x1F, 1.5f, 1'000), collapse to "0",
        // which initializesVariable treats as a literal argument.
        if (std::isdigit(static_cast<unsigned char>(c))) {
            size_t j = i;
            while (j < n
                   && (std::isalnum(static_cast<unsigned char>(src[j])) || src[j] == '.' || src[j] == '\''))
                ++j;
            tokens.push_back({"0", line});
            i = j;
            continue;
        }
        // Only "::" and "->" are joined; ">>" stays two ">" tokens, so each closes one level of
        // template arguments.
        if ((c == ':' || c == '-') && i + 1 < n && (src[i + 1] == (c == ':' ? ':' : '>'))) {
            tokens.push_back({src.substr(i, 2), line});
            i += 2;
            continue;
        }
        tokens.push_back({std::string(1, c), line});
        ++i;
    }
    return tokens;
}

// Walks the tokens once with a shared cursor, descending into each brace scope by recursion and
// collecting findings as declarations end.
class Scanner
{
public:
    explicit Scanner(std::vector<Token> tokens)
        : m_tokens(std::move(tokens))
    {
    }

    std::vector<Finding> scan()
    {
        scanScope(false);
        return m_findings;
    }

private:
    // Reads statements up to the closing brace of the scope (or the end).
    void scanScope(bool record)
    {
        // statement gathers the tokens since the last ';', '{', '}' or access label; parens counts
        // open () and [] so that ';' and '}' inside them do not end it.
        std::vector<Token> statement;
        int parens = 0;
        while (m_pos < m_tokens.size()) {
            const Token &t = m_tokens[m_pos];
            if (t.text == "(" || t.text == "[") {
                ++parens;
            } else if (t.text == ")" || t.text == "]") {
                parens = std::max(0, parens - 1);
            } else if (parens == 0 && t.text == ";") {
                ++m_pos;
                declaration(statement, record);
                statement.clear();
                continue;
            } else if (parens == 0 && t.text == "}") {
                ++m_pos;
                return;
            } else if (parens == 0 && t.text == ":" && record && isAccessLabel(statement)) {
                ++m_pos;
                statement.clear();
                continue;
            } else if (t.text == "{") {
                ++m_pos;
                // An initializer's braces are skipped and a "{}" token stands in for them, so the
                // declaration goes on to its ';', as in "int x{3};".
                if (opensInitializer(statement)) {
                    skipBraces();
                    statement.push_back({"{}", t.line});
                    continue;
                }
                openScope(statement, parens, record);
                statement.clear();
                parens = 0;
                continue;
            }
            statement.push_back(t);
            ++m_pos;
        }
    }

    // Called after an opening brace is consumed; stops just past its match or at the end. Braces
    // inside literals are already literal tokens and do not count.
    void skipBraces()
    {
        int depth = 1;
        while (m_pos < m_tokens.size() && depth > 0) {
            depth += m_tokens[m_pos].text == "{";
            depth -= m_tokens[m_pos].text == "}";
            ++m_pos;
        }
    }

    // True when what is left after leading macros is only access words: in "Q_OBJECT
    // Q_CLASSINFO(…) public" before a ':', only "public" remains, so it counts as a label.
    static bool isAccessLabel(const std::vector<Token> &statement)
    {
        static const std::set<std::string> words
            = {"public", "private", "protected", "signals", "slots", "Q_SIGNALS", "Q_SLOTS"};
        const std::vector<Token> s = withoutMacros(statement);
        return !s.empty()
            && std::all_of(s.begin(), s.end(), [](const Token &t) { return words.count(t.text) > 0; });
    }

    // Outside parentheses and template arguments (std::function<void()>).
    static bool hasTopLevel(const std::vector<Token> &statement, const std::string &text)
    {
        int parens = 0;
        int angles = 0;
        for (const Token &t : statement) {
            // The token is compared before its own bracket is counted, so searching for "(" finds
            // the first opening parenthesis at the top.
            if (parens == 0 && angles == 0 && t.text == text)
                return true;
            parens += t.text == "(" || t.text == "[";
            parens -= t.text == ")" || t.text == "]";
            if (parens == 0) {
                angles += t.text == "<";
                angles = std::max(0, angles - (t.text == ">"));
            }
        }
        return false;
    }

    // "= {…}", "int x{…}" and "Type name[]{…}" start an initializer, not a
    // scope: the statement goes on after it.
    static bool opensInitializer(const std::vector<Token> &statement)
    {
        const std::vector<Token> s = withoutMacros(statement);
        if (s.empty())
            return false;
        if (hasTopLevel(s, "="))
            return true;
        const std::string &last = s.back().text;
        // A top-level '(' marks a function head such as "void f() const {", unless the brace
        // follows ',' or '=' inside an argument list.
        if (hasTopLevel(s, "(") && last != "," && last != "=")
            return false;
        if (s.front().text == "namespace" || s.front().text == "enum" || s.front().text == "extern")
            return false;
        if (std::any_of(s.begin(), s.end(), [](const Token &t) {
                return t.text == "class" || t.text == "struct" || t.text == "union";
            }))
            return false;
        // What remains needs a type and a name: "int x{" ends in an identifier, "Type name[]{" in
        // ']'; a lone "Foo{" has one token and is treated as a block.
        return s.size() >= 2 && (isIdent(last) || last == "]" || last == ">" || last == ",");
    }

    void openScope(const std::vector<Token> &statement, int parens, bool record)
    {
        const std::vector<Token> s = withoutMacros(statement);
        // Namespaces and extern "C" blocks are scanned as non-record scopes, so their free
        // functions are checked.
        if (parens == 0 && !s.empty() && (s.front().text == "namespace" || s.front().text == "extern")) {
            scanScope(false);
            return;
        }
        if (!s.empty() && !hasTopLevel(s, "(") && s.front().text != "enum") {
            // A class, struct or union keyword followed by at least one token makes a record
            // scope, as in "class A : public B {"; an unnamed "struct {" or any enum body is
            // skipped.
            for (size_t i = 0; i + 1 < s.size(); ++i) {
                if (s[i].text == "class" || s[i].text == "struct" || s[i].text == "union") {
                    scanScope(true);
                    return;
                }
            }
        }
        // A function body (checked by its head) or any other block.
        if (hasTopLevel(s, "("))
            declaration(statement, record, true);
        // The body itself is skipped, so names inside functions are never checked; passing record
        // above makes a method defined in a class count as a method.
        skipBraces();
    }

    // Leading macro calls (Q_OBJECT, TEST(…), Q_DECLARE_METATYPE(…)) and
    // attributes are no part of a declaration.
    static std::vector<Token> withoutMacros(const std::vector<Token> &statement)
    {
        std::vector<Token> out;
        size_t i = 0;
        while (i < statement.size()) {
            const std::string &t = statement[i].text;
            // An all-capital name counts as a macro unless it is Q_INVOKABLE or is followed by
            // "::" or "<", where it names a scope or template.
            const bool macro = isMacroName(t) && t != "Q_INVOKABLE"
                && !(i + 1 < statement.size()
                     && (statement[i + 1].text == "::" || statement[i + 1].text == "<"));
            const bool attribute = t == "[" && i + 1 < statement.size() && statement[i + 1].text == "[";
            if (!out.empty() || (!macro && !attribute))
                break;
            size_t j = i + 1;
            // A macro with arguments is skipped through its matching parenthesis, as TEST(a, b)
            // is.
            if (attribute || (j < statement.size() && statement[j].text == "(")) {
                int depth = 0;
                for (; j < statement.size(); ++j) {
                    depth += statement[j].text == "(" || statement[j].text == "[";
                    depth -= statement[j].text == ")" || statement[j].text == "]";
                    if (depth == 0) {
                        ++j;
                        break;
                    }
                }
            }
            i = j;
        }
        out.insert(out.end(), statement.begin() + static_cast<long>(std::min(i, statement.size())),
                   statement.end());
        return out;
    }

    void declaration(const std::vector<Token> &statement, bool record, bool definition = false)
    {
        std::vector<Token> s = withoutMacros(statement);
        // template <…>
        while (!s.empty() && s.front().text == "template") {
            // Each "template <…>" head is cut by matching angle brackets, so "template <class T> T
            // f(T)" leaves "T f(T)".
            size_t j = 1;
            int depth = 0;
            for (; j < s.size(); ++j) {
                depth += s[j].text == "<";
                depth -= s[j].text == ">";
                if (depth == 0)
                    break;
            }
            s.erase(s.begin(), s.begin() + static_cast<long>(std::min(j + 1, s.size())));
        }
        if (s.empty())
            return;
        static const std::set<std::string> skipped
            = {"using",  "typedef", "friend",    "static_assert", "enum",   "class",
               "struct", "union",   "namespace", "return",        "extern", "Q_PROPERTY"};
        if (skipped.count(s.front().text))
            return;
        for (const Token &t : s) {
            if (t.text == "operator" || t.text == "override" || t.text == "final")
                return;
        }
        // The first parenthesis at the top: a function's parameter list.
        size_t open = s.size();
        // The search stops at a top-level '=' or "{}", so the '(' in "int width = measure(x)"
        // belongs to an initializer, not a parameter list.
        int angles = 0;
        for (size_t i = 0; i < s.size(); ++i) {
            if (angles == 0 && s[i].text == "(") {
                open = i;
                break;
            }
            if (angles == 0 && (s[i].text == "=" || s[i].text == "{}"))
                break;
            angles += s[i].text == "<";
            angles = std::max(0, angles - (s[i].text == ">"));
        }
        if (open < s.size()) {
            // A '(' at the start or after a non-name token, as in "(void)x", gives nothing to
            // check.
            if (open == 0 || !isIdent(s[open - 1].text))
                return;
            const Token &name = s[open - 1];
            if (open >= 2 && (s[open - 2].text == "::" || s[open - 2].text == "~"))
                return; // defined out of line, or a destructor
            if (!hasTypeBefore(s, open - 1))
                return; // a constructor or a call
            if (initializesVariable(s, open))
                return; // const QColor Grey(0x80, 0x80, 0x80)
            report(name, record ? "method" : "function");
            return;
        }
        // Fields are looked for only in record bodies and only in statements closed by ';'.
        if (!record || definition)
            return;
        if (std::any_of(s.begin(), s.end(), [](const Token &t) { return t.text == "static"; }))
            return;
        // Each declarator of a field: the name before "=", "{}", "[", ":" or ",".
        int angle = 0;
        // For "int A, B = 1;" A is reported at its ',' and B at its '='. After '=', "{}", ':' or
        // '[' the rest is an initializer, bit width or bound, so the scan stops there; i > 0 keeps
        // the type's first word out.
        for (size_t i = 0; i < s.size(); ++i) {
            const std::string &t = s[i].text;
            angle += t == "<";
            angle -= t == ">";
            const bool end = i + 1 == s.size();
            const std::string next = end ? std::string() : s[i + 1].text;
            if (angle == 0 && isIdent(t) && i > 0
                && (end || next == "=" || next == "{}" || next == "[" || next == ":" || next == ",")) {
                report(s[i], "record field");
                if (next == "=" || next == "{}" || next == ":" || next == "[")
                    return;
            }
        }
    }

    // An argument that is a literal, not "type name = default", makes the
    // parenthesis a variable's initializer rather than a parameter list.
    static bool initializesVariable(const std::vector<Token> &s, size_t open)
    {
        int depth = 0;
        bool defaulted = false;
        // For "const QColor Grey(0x80, 0x80, 0x80)" the first "0" meets no '=' and returns true.
        // In "void Set(int a = 0)" the '=' marks the "0" as a default, and reaching the closing
        // ')' returns false.
        for (size_t i = open; i < s.size(); ++i) {
            const std::string &t = s[i].text;
            if (t == "(" || t == "[" || t == "{")
                ++depth;
            else if (t == ")" || t == "]" || t == "}")
                --depth;
            if (depth == 0)
                return false;
            if (depth == 1 && t == ",")
                defaulted = false;
            else if (t == "=")
                defaulted = true;
            else if ((t == "0" || t == "\"\"") && !defaulted)
                return true;
        }
        return false;
    }

    static bool hasTypeBefore(const std::vector<Token> &s, size_t name)
    {
        int angles = 0;
        for (size_t i = 0; i < name; ++i) {
            const std::string &t = s[i].text;
            angles += t == "<";
            angles = std::max(0, angles - (t == ">"));
            // A NotTypes word, '=', '.', '->', a literal or a top-level ',' before the name means
            // an expression or a later declarator: "a.Bar(1)" is a call.
            if (NotTypes.count(t) || t == "=" || t == "." || t == "->" || t == "\"\""
                || (t == "," && angles == 0))
                return false;
        }
        // Then any identifier that is not a specifier is the type: "QString Name(" has one, and
        // "explicit Widget(" has none.
        for (size_t i = 0; i < name; ++i) {
            if (isIdent(s[i].text) && !Specifiers.count(s[i].text))
                return true;
        }
        return false;
    }

    void report(const Token &name, const std::string &what)
    {
        // Only PascalCase names outside LibraryNames are kept, so "SetUp" or a camelCase name adds
        // nothing.
        if (!isPascalCase(name.text) || LibraryNames.count(name.text))
            return;
        m_findings.push_back({name.line, what, name.text});
    }

    std::vector<Token> m_tokens;
    // m_pos is shared by every nested scanScope and skipBraces, so each returns with the cursor
    // just past what it read.
    size_t m_pos = 0;
    std::vector<Finding> m_findings;
};

} // namespace

int main(int argc, char **argv)
{
    if (argc < 3) {
        std::cerr << "usage: casing_rule_check <tree> <folder>...\n";
        return 2;
    }
    const fs::path tree = argv[1];
    std::vector<fs::path> files;
    for (int i = 2; i < argc; ++i) {
        const fs::path folder = tree / argv[i];
        if (!fs::is_directory(folder))
            continue;
        for (const auto &entry : fs::recursive_directory_iterator(folder)) {
            const fs::path &p = entry.path();
            // Only regular .h and .cpp files are taken, and none under tests/fixtures/ relative to
            // the tree; rfind with position 0 tests for a prefix.
            if (entry.is_regular_file() && (p.extension() == ".h" || p.extension() == ".cpp")
                && p.lexically_relative(tree).string().rfind("tests/fixtures/", 0) != 0)
                files.push_back(p);
        }
    }
    // Directory iteration order is unspecified; sorting keeps the report in the same order every
    // run.
    std::sort(files.begin(), files.end());
    int count = 0;
    for (const fs::path &file : files) {
        // Read in binary, the bytes reach tokenize unchanged; a '\r' before a line break is just
        // whitespace to it.
        std::ifstream in(file, std::ios::binary);
        std::stringstream text;
        text << in.rdbuf();
        // Each file gets its own tokens and scanner, so line numbers start at 1 in each file.
        for (const Finding &f : Scanner(tokenize(text.str())).scan()) {
            std::cout << file.lexically_relative(tree).string() << ':' << f.line << ": " << f.what << " '"
                      << f.name << "' starts with a capital; functions and record fields are camelCase\n";
            ++count;
        }
    }
    // Findings give status 1 with their count; otherwise the status is 0 with the number of files
    // read.
    if (count > 0) {
        std::cout << count << " names break the casing rule (see README, The code)\n";
        return 1;
    }
    std::cout << "casing rule kept in " << files.size() << " files\n";
    return 0;
}
