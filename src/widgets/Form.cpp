#include "widgets/Form.h"

#include <QMetaEnum>

namespace ombrivel {

QString formName(Form form)
{
    return QMetaEnum::fromType<Form>().valueToKey(int(form));
}

} // namespace ombrivel
