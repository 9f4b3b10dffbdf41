#pragma once

#include "framework/TemplateLayout.h"
#include "framework/View.h"

#include <QWidget>

class CDataExchange;
class CDocument;

// A page of the main window: a view of the document laid out by its template. The page's logic
// lives in plain member functions; the controls mirror the members through UpdateData.
class CFormView : public QWidget, public CView
{
    Q_OBJECT

public:
    // Pages use the template's font, "Comic Sans MS" at 16 points, and measure cx x cy units.
    CFormView(CDocument* pDocument, int cx, int cy, QWidget* pParent = nullptr);
    ~CFormView() override;

    CDocument* GetDocument() const { return m_pDocument; }

    // Copies the members into the controls and refreshes from the document.
    void OnInitialUpdate() override;
    void OnUpdate(CView* pSender) override;
    // Saving: controls to members, false when a field failed; loading: members to controls.
    bool UpdateData(bool bSaveAndValidate = true);

    QSize sizeHint() const override;

protected:
    virtual void DoDataExchange(CDataExchange& dx);
    // A page not built yet shows its title in the middle, so the page switching can be used.
    void ShowTitle(const QString& title);
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

    CTemplateLayout m_layout;

private:
    CDocument* m_pDocument;
};
