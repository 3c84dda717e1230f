#pragma once

#include <QStringList>
#include <QWidget>

class QComboBox;

// Tab 0 "　印字位置の調整　": the print-position corrections. The frame
// fills it at load and keeps its size list in step with tabs 1 and 5.
class PrintPositionTab : public QWidget
{
    Q_OBJECT

public:
    static inline const QString AllSizes = QStringLiteral("全ての短冊サイズ");

    using QWidget::QWidget;

    // The name-style list ("全ての名書きスタイル", "1行印刷", ...).
    virtual void fillNameStyleList() = 0;
    // The size list Combo9 cleared (list and text) and refilled in table
    // order, "全ての短冊サイズ" first when asked.
    virtual void refillSizeList(const QStringList &names, bool allSizesFirst) = 0;
    // A newly registered size at the end of the size list.
    virtual void appendSizeName(const QString &name) = 0;
};

// Tab 3 "社名の登録　　": the company-name texts. Its questions come first
// when the dialog closes.
class CompanyNameTab : public QWidget
{
    Q_OBJECT

public:
    using QWidget::QWidget;

    // Fills the two company-name boxes from their files.
    virtual void LoadCompanyNameBoxes() = 0;
    // Every activation of the dialog forgets the boxes' changes.
    virtual void clearChangeMarks() = 0;
    // The save questions of a close; false keeps the dialog open.
    virtual bool queryClose() = 0;
};

// Stand-ins until the two tabs are built: tab 0 keeps its size list, so
// that the other tabs can keep it in step; tab 3 asks nothing.
class PrintPositionPlaceholder : public PrintPositionTab
{
    Q_OBJECT

public:
    explicit PrintPositionPlaceholder(QWidget *parent = nullptr);

    void fillNameStyleList() override;
    void refillSizeList(const QStringList &names, bool allSizesFirst) override;
    void appendSizeName(const QString &name) override;

    QComboBox *Combo9 = nullptr;
};

class CompanyNamePlaceholder : public CompanyNameTab
{
    Q_OBJECT

public:
    explicit CompanyNamePlaceholder(QWidget *parent = nullptr);

    void LoadCompanyNameBoxes() override {}
    void clearChangeMarks() override {}
    bool queryClose() override { return true; }
};
