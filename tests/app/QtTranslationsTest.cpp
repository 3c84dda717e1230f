// Qt's standard texts come out in Japanese once the program's translations
// are installed, and a folder without catalogues is no error.

#include "app/QtTranslations.h"

#include <QApplication>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace app;

class QtTranslationsTest : public QObject
{
    Q_OBJECT

private slots:
    void missingCataloguesAreNoError()
    {
        QTemporaryDir empty;
        QCOMPARE(installJapaneseQtTranslations(*qApp, empty.path()), 0);
    }

    void standardButtonsSpeakJapanese()
    {
        QVERIFY(installJapaneseQtTranslations(*qApp) >= 1);
        QDialogButtonBox buttons(QDialogButtonBox::Cancel);
        const QString text = buttons.button(QDialogButtonBox::Cancel)->text();
        QVERIFY2(text.contains(QStringLiteral("キャンセル")), qPrintable(text));
    }
};

QTEST_MAIN(QtTranslationsTest)
#include "QtTranslationsTest.moc"
