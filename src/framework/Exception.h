#pragma once

#include <QString>

#include <exception>
#include <string>

// Base of the failures that the framework reports to the user with a message of their own.
class CException : public std::exception
{
public:
    virtual QString GetErrorMessage() const = 0;
    const char* what() const noexcept override;

protected:
    // The text put in place of %1 when a failure carries no path.
    static QString DisplayPath(const QString& path);

private:
    mutable std::string m_what;
};
