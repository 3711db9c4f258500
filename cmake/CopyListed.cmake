# Copies every file that MANIFEST lists (paths relative to the working directory, the manifest among them) into
# DESTINATION, keeping the relative paths. Several of these run at once into one tree, so the folders are made
# with file(MAKE_DIRECTORY), which takes a folder that another copy has just made as made.
file(STRINGS ${MANIFEST} files)
list(APPEND files ${MANIFEST})
foreach(file ${files})
  get_filename_component(folder ${DESTINATION}/${file} DIRECTORY)
  file(MAKE_DIRECTORY ${folder})
  file(COPY_FILE ${file} ${DESTINATION}/${file})
endforeach()
