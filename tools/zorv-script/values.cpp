#include "values.h"

#include "calculator/number_text.h"
#include "platform/recording/trace_log.h"

namespace zorv::script {

QString written(const PropertyValue& v) {
    switch (v.kind) {
    case PropertyValue::Kind::Number:
        return QString::fromStdString(writeNumberTrimmed(v.number));
    case PropertyValue::Kind::Text:
        return traceText(v.text);
    case PropertyValue::Kind::Boolean:
        return v.number != 0 ? QStringLiteral("1") : QStringLiteral("0");
    case PropertyValue::Kind::Colour:
        return traceColour(v.colour);
    }
    return {};
}

} // namespace zorv::script
