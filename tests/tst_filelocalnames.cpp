#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QHash>
#include <QMap>
#include <QRegularExpression>
#include <QStringList>
#include <QTest>

// The library and the test support are compiled in unity batches: several
// source files become one translation unit, in an order nobody chooses. A
// file-local name (in an anonymous namespace, static, a const variable at
// namespace scope, a type alias at file scope) then meets the file-local
// names of the other files in its batch, and two of the same name break the
// build as soon as the batches move. So every such name is unique across
// src/ and tests/support/: a name shared by two files carries its file's
// name (kZq60Channels, kCsChannels). Type aliases may repeat when they are
// the very same line ("using Answer = CommandEngine::Answer;"), since C++
// allows that redeclaration.
class TestFileLocalNames : public QObject
{
    Q_OBJECT
private slots:
    void everyFileLocalNameIsUnique();
    void finderCatchesEveryClash();
    void finderCatchesEveryClash_data();
};

namespace {

struct LocalName
{
    QString file;
    QString declaration; // the declaration's tokens, one space apart
    bool alias = false;
};

// The source without comments, string and character literals and
// preprocessor lines: what is left is declarations and code.
QString codeOf(const QString& text)
{
    QString out;
    out.reserve(text.size());
    const int n = text.size();
    bool lineStart = true;
    for (int i = 0; i < n; ++i) {
        const QChar c = text.at(i);
        const QChar next = i + 1 < n ? text.at(i + 1) : QChar();
        if (lineStart && c == QLatin1Char('#')) {
            // A directive runs to the end of the line, across continuations.
            while (i < n && !(text.at(i) == QLatin1Char('\n') && text.at(i - 1) != QLatin1Char('\\')))
                ++i;
            out += QLatin1Char('\n');
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('/')) {
            while (i < n && text.at(i) != QLatin1Char('\n'))
                ++i;
            out += QLatin1Char('\n');
            lineStart = true;
            continue;
        }
        if (c == QLatin1Char('/') && next == QLatin1Char('*')) {
            i += 2;
            while (i + 1 < n && !(text.at(i) == QLatin1Char('*') && text.at(i + 1) == QLatin1Char('/')))
                ++i;
            ++i;
            out += QLatin1Char(' ');
            continue;
        }
        if (c == QLatin1Char('"') || c == QLatin1Char('\'')) {
            // Keep an empty literal, so that "= ..." stays an initialiser.
            for (++i; i < n && text.at(i) != c; ++i) {
                if (text.at(i) == QLatin1Char('\\'))
                    ++i;
            }
            out += QLatin1String(" 0 ");
            continue;
        }
        if (c == QLatin1Char('\n'))
            lineStart = true;
        else if (!c.isSpace())
            lineStart = false;
        out += c;
    }
    return out;
}

QStringList tokensOf(const QString& code)
{
    static const QRegularExpression token(QStringLiteral("[A-Za-z_][A-Za-z_0-9]*|[0-9][A-Za-z_0-9.]*|::|\\S"));
    QStringList tokens;
    auto it = token.globalMatch(code);
    while (it.hasNext())
        tokens << it.next().captured();
    return tokens;
}

bool isIdentifier(const QString& t)
{
    return !t.isEmpty() && (t.at(0).isLetter() || t.at(0) == QLatin1Char('_'));
}

bool isMacroName(const QString& t)
{
    return t == t.toUpper() && t.contains(QLatin1Char('_')) && !t.startsWith(QLatin1Char('k'));
}

// One declaration at namespace scope: its tokens up to the first '{' or ';'.
// Returns the name it gives a file-local entity, or an empty string.
QString fileLocalNameOf(QStringList head, bool inAnonymousNamespace, bool* alias)
{
    *alias = false;
    // A template's parameter list says nothing about its name.
    if (head.value(0) == QLatin1String("template") && head.value(1) == QLatin1String("<")) {
        int depth = 0;
        int i = 1;
        for (; i < head.size(); ++i) {
            if (head.at(i) == QLatin1String("<"))
                ++depth;
            else if (head.at(i) == QLatin1String(">") && --depth == 0)
                break;
        }
        head = head.mid(i + 1);
    }
    if (head.isEmpty())
        return {};
    const QString first = head.first();
    if (first == QLatin1String("using")) {
        if (head.value(2) == QLatin1String("=") && isIdentifier(head.value(1))) {
            *alias = true;
            return head.at(1);
        }
        return {}; // a using-declaration or -directive names nothing new
    }
    if (first == QLatin1String("typedef")) {
        *alias = true;
        const int end = head.indexOf(QLatin1String(";"));
        const QString last = head.value(end < 0 ? head.size() - 1 : end - 1);
        return isIdentifier(last) ? last : QString();
    }
    if (head.contains(QLatin1String("extern")) || head.contains(QLatin1String("friend")))
        return {};
    for (const char* keyword : {"struct", "class", "enum", "union"}) {
        const int at = head.indexOf(QLatin1String(keyword));
        if (at == 0 || (at > 0 && head.at(at - 1) == QLatin1String("static"))) {
            int i = at + 1;
            if (head.value(i) == QLatin1String("class") || head.value(i) == QLatin1String("struct"))
                ++i;
            const QString name = head.value(i);
            // A class of namespace scope outside an anonymous namespace has
            // external linkage; a forward declaration defines nothing.
            if (!inAnonymousNamespace || !isIdentifier(name) || head.value(i + 1) == QLatin1String(";"))
                return {};
            return name;
        }
    }
    // The name stands before the first '(', '=', '[', '{' or ';' outside
    // template arguments.
    int angle = 0;
    int at = -1;
    for (int i = 0; i < head.size(); ++i) {
        const QString& t = head.at(i);
        if (t == QLatin1String("<"))
            ++angle;
        else if (t == QLatin1String(">"))
            --angle;
        else if (angle == 0
                 && (t == QLatin1String("(") || t == QLatin1String("=") || t == QLatin1String("[")
                     || t == QLatin1String("{") || t == QLatin1String(";"))) {
            at = i;
            break;
        }
    }
    if (at < 1)
        return {};
    const QString name = head.at(at - 1);
    if (!isIdentifier(name) || isMacroName(name) || name == QLatin1String("operator"))
        return {};
    if (at >= 2 && (head.at(at - 2) == QLatin1String("::") || head.at(at - 2) == QLatin1String("operator")))
        return {}; // a member's definition, or an operator
    if (inAnonymousNamespace)
        return name;
    const QStringList specifiers = head.mid(0, at - 1);
    if (specifiers.contains(QLatin1String("static")))
        return name;
    const bool function = head.at(at) == QLatin1String("(");
    if (!function && !specifiers.contains(QLatin1String("inline"))
        && (specifiers.contains(QLatin1String("const")) || specifiers.contains(QLatin1String("constexpr"))))
        return name; // a const variable of namespace scope is file-local
    return {};
}

// The file-local names one source gives, each with the named namespaces it
// stands in ("SimEnv::kDefaults"); anonymous namespaces add nothing, since
// all of them in a translation unit are one.
QMultiMap<QString, LocalName> fileLocalNamesOf(const QString& file, const QString& text)
{
    QMultiMap<QString, LocalName> names;
    const QStringList tokens = tokensOf(codeOf(text));
    struct Scope
    {
        QString name; // empty for an anonymous namespace
        bool anonymous = false;
    };
    QList<Scope> namespaces;
    QStringList head;
    const auto finishHead = [&] {
        if (head.isEmpty())
            return;
        bool anonymous = false;
        QStringList path;
        for (const Scope& s : namespaces) {
            anonymous = anonymous || s.anonymous;
            if (!s.anonymous)
                path << s.name;
        }
        bool alias = false;
        const QString name = fileLocalNameOf(head, anonymous, &alias);
        if (!name.isEmpty()) {
            path << name;
            names.insert(path.join(QLatin1String("::")), LocalName{file, head.join(QLatin1Char(' ')), alias});
        }
        head.clear();
    };
    for (int i = 0; i < tokens.size(); ++i) {
        const QString& t = tokens.at(i);
        if (head.isEmpty() && isMacroName(t) && tokens.value(i + 1) == QLatin1String("(")) {
            // A macro at namespace scope (Q_LOGGING_CATEGORY(...)) often ends
            // without a semicolon: it is no part of the next declaration.
            int depth = 0;
            for (++i; i < tokens.size(); ++i) {
                if (tokens.at(i) == QLatin1String("("))
                    ++depth;
                else if (tokens.at(i) == QLatin1String(")") && --depth == 0)
                    break;
            }
            continue;
        }
        if (t == QLatin1String("namespace") && head.isEmpty()) {
            int j = i + 1;
            QStringList name;
            while (j < tokens.size() && tokens.at(j) != QLatin1String("{") && tokens.at(j) != QLatin1String("=")
                   && tokens.at(j) != QLatin1String(";"))
                name << tokens.at(j++);
            if (tokens.value(j) == QLatin1String("{")) {
                namespaces << Scope{name.join(QString()), name.isEmpty()};
                i = j;
                continue;
            }
        }
        if (t == QLatin1String("}")) {
            head.clear();
            if (!namespaces.isEmpty())
                namespaces.removeLast();
            continue;
        }
        if (t == QLatin1String(";")) {
            head << t;
            finishHead();
            continue;
        }
        if (t == QLatin1String("{")) {
            head << t;
            finishHead();
            // A body or an initialiser: skip to its closing brace.
            int depth = 1;
            while (depth > 0 && ++i < tokens.size()) {
                if (tokens.at(i) == QLatin1String("{"))
                    ++depth;
                else if (tokens.at(i) == QLatin1String("}"))
                    --depth;
            }
            continue;
        }
        head << t;
    }
    return names;
}

// "name: file, file" for each name that two files give, unless all of them
// are the same type alias.
QStringList clashesOf(const QMultiMap<QString, LocalName>& names)
{
    QStringList clashes;
    for (const QString& key : names.uniqueKeys()) {
        const QList<LocalName> all = names.values(key);
        QStringList files;
        bool sameAlias = true;
        for (const LocalName& n : all) {
            if (!files.contains(n.file))
                files << n.file;
            sameAlias = sameAlias && n.alias && n.declaration == all.first().declaration;
        }
        if (files.size() > 1 && !sameAlias) {
            files.sort();
            clashes << key + QLatin1String(": ") + files.join(QLatin1String(", "));
        }
    }
    return clashes;
}

} // namespace

void TestFileLocalNames::everyFileLocalNameIsUnique()
{
    QMultiMap<QString, LocalName> names;
    int files = 0;
    for (const char* folder : {"src", "tests/support"}) {
        QDirIterator it(QStringLiteral(ZQ_SOURCE_DIR "/") + QLatin1String(folder), {QStringLiteral("*.cpp")},
                        QDir::Files, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            QFile f(path);
            QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(path));
            const QString relative = QDir(QStringLiteral(ZQ_SOURCE_DIR)).relativeFilePath(path);
            const auto own = fileLocalNamesOf(relative, QString::fromUtf8(f.readAll()));
            for (auto n = own.cbegin(); n != own.cend(); ++n)
                names.insert(n.key(), n.value());
            ++files;
        }
    }
    QVERIFY2(files > 50, "the sources were not found");
    // The finder must see the file-local names the sources are known to have.
    QVERIFY(names.contains(QStringLiteral("kZq60Channels")));
    QVERIFY(names.contains(QStringLiteral("kCsChannels")));
    const QStringList clashes = clashesOf(names);
    QVERIFY2(clashes.isEmpty(), qPrintable(QLatin1String("file-local names given by more than one file:\n")
                                           + clashes.join(QLatin1Char('\n'))));
}

void TestFileLocalNames::finderCatchesEveryClash_data()
{
    QTest::addColumn<QString>("first");
    QTest::addColumn<QString>("second");
    QTest::addColumn<bool>("clash");

    QTest::newRow("anonymous constant") << "namespace {\nconst int kChannels = 6;\n}"
                                        << "namespace {\n// one\nconst int kChannels = 4;\n}" << true;
    QTest::newRow("anonymous function") << "namespace {\nQString g6(double v)\n{\n    return {};\n}\n}"
                                        << "namespace {\nQString g6(double v) { return QString(\"}\"); }\n}"
                                        << true;
    QTest::newRow("anonymous struct") << "namespace {\nstruct Entry\n{\n    int a;\n};\n}"
                                      << "namespace {\nstruct Entry { QString b; };\n}" << true;
    QTest::newRow("anonymous enum") << "namespace {\nenum Mode { A, B };\n}"
                                    << "namespace {\nenum class Mode { C };\n}" << true;
    QTest::newRow("static function") << "static int twice(int v) { return 2 * v; }"
                                     << "#include <x>\nstatic int twice(int v)\n{\n    return v + v;\n}" << true;
    QTest::newRow("static variable") << "static int s_count = 0;" << "namespace {\nint s_count;\n}" << true;
    QTest::newRow("global constant") << "const QStringList kTags = {\"a\", \"b\"};"
                                     << "constexpr double kTags[] = {1.0};" << true;
    QTest::newRow("template function") << "namespace {\ntemplate <class T>\nT* find(QObject* o) { return nullptr; }\n}"
                                       << "namespace {\nQWidget* find(QObject* o);\n}" << true;
    QTest::newRow("different aliases") << "using Value = CommandEngine::Value;" << "using Value = double;" << true;
    QTest::newRow("same named namespace")
        << "namespace SimEnv {\nconst int kRows = 3;\n}" << "namespace SimEnv {\nnamespace {\nint kRows = 4;\n}\n}" << true;

    QTest::newRow("same alias") << "using Answer = CommandEngine::Answer;"
                                << "// two\nusing Answer = CommandEngine::Answer;" << false;
    QTest::newRow("other named namespaces") << "namespace SimEnv {\nconst int kRows = 3;\n}"
                                            << "namespace SimTs {\nconst int kRows = 3;\n}" << false;
    QTest::newRow("member definitions") << "void Page::resetUi()\n{\n}\nconst QString& Page::name() const { return m; }"
                                        << "void Other::resetUi() {}\nconst QString& Other::name() const { return n; }"
                                        << false;
    QTest::newRow("functions with linkage") << "int installTranslations(QCoreApplication* app) { return 0; }"
                                            << "int installTranslations(QCoreApplication* app);" << false;
    QTest::newRow("classes with linkage") << "class Rig : public QObject\n{\n};" << "class Rig;" << false;
    QTest::newRow("locals") << "void A::f()\n{\n    const int kChannels = 2;\n}"
                            << "void B::f()\n{\n    static const int kChannels = 2;\n}" << false;
    QTest::newRow("macros") << "Q_LOGGING_CATEGORY(lc, \"x\")\nstatic int a;" << "Q_LOGGING_CATEGORY(lc, \"y\")\nstatic int b;"
                            << false;
}

void TestFileLocalNames::finderCatchesEveryClash()
{
    QFETCH(QString, first);
    QFETCH(QString, second);
    QFETCH(bool, clash);
    QMultiMap<QString, LocalName> names = fileLocalNamesOf(QStringLiteral("one.cpp"), first);
    const auto more = fileLocalNamesOf(QStringLiteral("two.cpp"), second);
    for (auto n = more.cbegin(); n != more.cend(); ++n)
        names.insert(n.key(), n.value());
    QVERIFY2(!names.isEmpty() || !clash, "the finder saw no name");
    QCOMPARE(clashesOf(names).size(), clash ? 1 : 0);
}

QTEST_GUILESS_MAIN(TestFileLocalNames)
#include "tst_filelocalnames.moc"
