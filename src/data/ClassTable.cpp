#include "data/ClassTable.h"

#include "data/Grade.h"
#include "data/Missed.h"
#include "data/User.h"
#include "data/Vocabulary.h"
#include "data/Word.h"

#include <array>

namespace {

// The analyser's class is known to the format but never stored, so it has no factory.
const CRuntimeClass spellingRulesClass{"CSpellingRules", 0, 0, nullptr};

const std::array<const CRuntimeClass*, 6> classes{
    &CWord::s_class, &CUser::s_class, &CGrade::s_class, &CMissed::s_class, &CVocabulary::s_class, &spellingRulesClass,
};

}  // namespace

const CRuntimeClass* CClassTable::Find(QByteArrayView name)
{
    for (const CRuntimeClass* pClass : classes)
        if (name == QByteArrayView(pClass->m_lpszClassName))
            return pClass;
    return nullptr;
}
