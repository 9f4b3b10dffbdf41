/*
 * Gives every framework failure a std::exception text built from its translated message.
 */
#include "framework/Exception.h"

#include <QCoreApplication>

const char* CException::what() const noexcept
{
    try {
        // Kept in a member so the returned pointer outlives this call. what() may not throw, hence
        // the fixed fallback.
        m_what = GetErrorMessage().toStdString();
    } catch (...) {
        return "error";
    }
    return m_what.c_str();
}

QString CException::DisplayPath(const QString& path)
{
    return path.isEmpty() ? QCoreApplication::translate("CException", "an unnamed file") : path;
}
