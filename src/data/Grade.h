#pragma once

#include "data/ResultRecord.h"

#include <QString>

// The result of one test, practice run or game.
class CGrade : public CResultRecord<CGrade>
{
public:
    static const CRuntimeClass s_class;

    void Serialize(CArchive& ar) override;

    qint32 m_nCorrect = 0;
    qint32 m_nWords = 0;
};
