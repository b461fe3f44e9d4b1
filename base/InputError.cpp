#include "base/InputError.h"

#include <string>

CString CInputError::CommandLineText() const {
  CString text = m_strSource;
  if (m_nLine > 0) text += ":" + std::to_string(m_nLine);
  if (m_nColumn > 0) text += ":" + std::to_string(m_nColumn);
  return text + ": " + m_strText;
}

CString CInputError::WindowText() const {
  CString text = m_nLine > 0 ? "Line " + std::to_string(m_nLine) + ": " + m_strText : m_strText;
  if (m_nColumn > 0) text += " at column " + std::to_string(m_nColumn);
  return text;
}
