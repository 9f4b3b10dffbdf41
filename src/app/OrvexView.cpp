/*
 * Builds the start page: fixed-position buttons over a background picture, plus a read-only status
 * box. Most buttons only post a command number to the document. Switch User is handled here and
 * asks the document to log in again. OnUpdate refreshes the status text and button states from the
 * document, and OnInitialUpdate fits the window to the page and sets the page font once.
 */
#include "app/OrvexView.h"

#include "data/CommandIds.h"
#include "data/OrvexDoc.h"
#include "framework/Exception.h"
#include "framework/MessageBox.h"

#include <QGuiApplication>
#include <QPushButton>
#include <QScreen>
#include <QTextEdit>

COrvexView::COrvexView(COrvexDoc* pDocument, QWidget* pParent) : CFormView(pDocument, 308, 169, pParent)
{
    m_layout.SetBackground(QStringLiteral(":/pictures/start.svg"));
    // Created in the order of the layout, which is also the Tab order.
    m_btnScramble = AddButton(tr("Play Word Scramble"), 159, 21, ID_WORDSCRAMBLE);
    m_btnMissing = AddButton(tr("Play Missing Letters"), 159, 49, ID_MISSINGLETTERS);
    m_btnPractice = AddButton(tr("Practice Spelling Words"), 159, 77, ID_PRACTICE);
    AddButton(tr("Open a Spelling List"), 11, 49, ID_FILE_OPEN);
    AddButton(tr("Create a New Spelling List"), 11, 21, ID_FILE_NEW);
    m_btnEdit = AddButton(tr("Edit Spelling List"), 11, 77, ID_WORDS);
    m_btnTest = AddButton(tr("Take a Spelling Test"), 159, 105, ID_TEST);
    // Command 0 makes AddButton connect nothing, so this button gets the local slot instead of
    // posting to the document.
    QPushButton* pSwitch = AddButton(tr("Switch User"), 11, 105, 0);
    connect(pSwitch, &QPushButton::clicked, this, &COrvexView::OnSwitchUser);

    m_editStatus = new QTextEdit(this);
    m_editStatus->setObjectName(QStringLiteral("status"));
    m_editStatus->setReadOnly(true);
    m_editStatus->setAlignment(Qt::AlignCenter);
    m_layout.Place(m_editStatus, 11, 133, 284, 30);
}

QPushButton* COrvexView::AddButton(const QString& text, int x, int y, int command)
{
    auto* pButton = new QPushButton(text, this);
    pButton->setAutoDefault(true);  // Enter presses the focused button, as in a dialog
    m_layout.Place(pButton, x, y, 137, 14);
    if (command != 0)
        connect(pButton, &QPushButton::clicked, this, [this, command] { Doc().PostCommand(command); });
    return pButton;
}

COrvexDoc& COrvexView::Doc() const
{
    return *static_cast<COrvexDoc*>(GetDocument());
}

void COrvexView::OnInitialUpdate()
{
    CFormView::OnInitialUpdate();
    FitFrame();
    // The font is applied only while m_font's family is empty, so a later initial update leaves
    // the buttons as they are.
    if (m_font.family().isEmpty()) {
        m_font = QFont(QStringLiteral("Comic Sans MS"), 16);
        // Only buttons take this font; the status box keeps its own.
        for (QPushButton* pButton : findChildren<QPushButton*>())
            pButton->setFont(m_font);
    }
}

// The window fits the start page exactly and sits in the middle of the screen.
void COrvexView::FitFrame()
{
    QWidget* pFrame = window();
    // A view shown without a frame is its own window and is left as it is.
    if (pFrame == this)
        return;
    pFrame->adjustSize();
    // screen() may be null before the frame is shown, so the primary screen is used instead; with
    // neither, the frame stays where it is.
    if (const QScreen* pScreen = pFrame->screen() ? pFrame->screen() : QGuiApplication::primaryScreen())
        pFrame->move(pScreen->availableGeometry().center() - pFrame->rect().center());
}

QString COrvexView::BuildStatus(const COrvexDoc& doc)
{
    // Example: user Ann with list Week1 made by Bob gives "Welcome Ann.  Test data will be
    // saved.", then "Spelling list Week1 opened.  Created by Bob.", then the current-user line,
    // because Bob differs from Ann.
    QString status = tr("Welcome");
    if (doc.m_strUserName.isEmpty())
        status += tr(", no user logged in.  Test data will not be saved.");
    else
        status += QLatin1Char(' ') + doc.m_strUserName + tr(".  Test data will be saved.");
    const QString creator = doc.m_strListCreator.isEmpty() ? tr("an unknown user") : doc.m_strListCreator;
    status += tr("\r\nSpelling list ") + doc.GetTitle() + tr(" opened.  Created by ") + creator + QLatin1Char('.');
    if (!doc.m_strListCreator.isEmpty() && doc.m_strListCreator != doc.m_strUserName)
        status += tr("\r\nYou can only take a test with this list as the current user.");
    if (doc.m_wordList.IsEmpty())
        status += tr("\r\nThe current list is empty.  Please edit the spelling list to add words.");
    return status;
}

void COrvexView::OnUpdate(CView*)
{
    const COrvexDoc& doc = Doc();
    m_strStatus = BuildStatus(doc);
    const bool hasWords = !doc.m_wordList.IsEmpty();
    for (QPushButton* pButton : {m_btnTest, m_btnScramble, m_btnMissing, m_btnPractice})
        pButton->setEnabled(hasWords);
    m_btnEdit->setEnabled(doc.CanEditList());
    m_editStatus->setPlainText(QString(m_strStatus).replace(QLatin1String("\r\n"), QLatin1String("\n")));
    // setAlignment acts on the cursor's paragraphs, and setPlainText replaced the paragraph
    // centred in the constructor. So all text is selected and centred, then deselected by moving
    // to the start.
    m_editStatus->selectAll();
    m_editStatus->setAlignment(Qt::AlignCenter);
    m_editStatus->moveCursor(QTextCursor::Start);
}

void COrvexView::OnSwitchUser()
{
    COrvexDoc& doc = Doc();
    try {
        doc.SwitchUser(doc.m_logInAgain);
    } catch (const CException& e) {
        CMessageBox::Show(this, e.GetErrorMessage(), QMessageBox::Warning);
    }
}
