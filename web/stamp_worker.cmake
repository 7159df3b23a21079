# Writes the service worker with its cache named by the version and by the
# files it keeps, so that a rebuilt page is taken up even under the same
# version number. Run with -DTEMPLATE= -DOUTPUT= -DFOLDER= -DVERSION=
# -DFILES=a;b;c (names in FOLDER).
set(digests "")
foreach(file ${FILES})
  file(SHA256 ${FOLDER}/${file} digest)
  string(APPEND digests "${digest}")
endforeach()
string(SHA256 stamp "${digests}")
string(SUBSTRING ${stamp} 0 12 stamp)
set(VORSA_CACHE_NAME "vorsa-${VERSION}-${stamp}")
list(JOIN FILES "', '" VORSA_WEB_FILE_LIST)
configure_file(${TEMPLATE} ${OUTPUT} @ONLY)
