# The Qt and standard headers nearly every file of a target includes, parsed once per target rather
# than once per file: about a third of a file's compile time was spent in them.
set(ORVAX_PRECOMPILED_HEADERS
  <QString> <QStringList> <QList> <QDir> <QFile> <QFileInfo> <QObject> <QWidget> <QImage> <QPainter>
  <QTimer> <algorithm> <functional> <memory> <optional> <vector>)

function(orvax_precompile target)
  target_precompile_headers(${target} PRIVATE ${ORVAX_PRECOMPILED_HEADERS} ${ARGN})
endfunction()

# A target compiled with the shell library's options takes its precompiled headers as they are: each
# is some 150 MB, and a second copy would be most of a fresh build folder.
function(orvax_reuse_precompiled target)
  target_precompile_headers(${target} REUSE_FROM orvax_core)
endfunction()
