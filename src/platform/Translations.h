#pragma once
// The toolkit's own texts in Brazilian Portuguese: the standard buttons of
// the message boxes ("Sim", "Não", "Cancelar"), the edit boxes' context menu
// ("Desfazer", "Copiar", "Colar") and the toolkit's other captions come from
// Qt's translations for pt_BR, installed with the toolkit. Returns false when
// they are not found (the toolkit then speaks English; nothing else changes).

namespace platform {

bool installToolkitTranslations();

} // namespace platform
