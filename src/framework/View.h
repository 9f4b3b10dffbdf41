#pragma once

// What the document needs of each of its views: to be set up again after a new or opened list,
// and to refresh itself when the document changes.
class CView
{
public:
    virtual ~CView() = default;
    virtual void OnInitialUpdate() = 0;
    virtual void OnUpdate(CView* pSender) = 0;
};
