# The game's runtime files (pictures, fonts, voices, sound effects and the
# initial settings file), generated from tools/ and data/ into ${JOGO_DIR}.
#
# Targets:
#   assets   (built by ALL) regenerates the files when a generator source, a
#            data file or a font changes; puts an empty conf.tvm in place only
#            when there is none, so a player's settings survive a rebuild.
#   preview  contact sheets and mock screens of everything generated, as PNG
#            files in ${CMAKE_BINARY_DIR}/preview.
# Test:
#   assets_deterministicos  generates everything again into a scratch folder
#            and compares it byte for byte with ${JOGO_DIR}.

if(NOT DEFINED JOGO_DIR)
  message(FATAL_ERROR "cmake/assets.cmake: set JOGO_DIR before including it")
endif()

set(ASSETS_TOOLS ${CMAKE_CURRENT_LIST_DIR}/../tools)
set(ASSETS_DADOS ${CMAKE_CURRENT_LIST_DIR}/../data)
get_filename_component(ASSETS_TOOLS ${ASSETS_TOOLS} ABSOLUTE)
get_filename_component(ASSETS_DADOS ${ASSETS_DADOS} ABSOLUTE)

# The system interpreter, which is where Debian's Pillow and numpy live (a
# python3 earlier on the PATH may be another installation without them).
set(ASSETS_PYTHON /usr/bin/python3)
if(NOT EXISTS ${ASSETS_PYTHON})
  message(FATAL_ERROR "Asset generation needs ${ASSETS_PYTHON}: install the Debian package python3")
endif()
foreach(modulo_pacote "PIL|python3-pil" "numpy|python3-numpy")
  string(REPLACE "|" ";" campos "${modulo_pacote}")
  list(GET campos 0 modulo)
  list(GET campos 1 pacote)
  execute_process(COMMAND ${ASSETS_PYTHON} -c "import ${modulo}"
                  RESULT_VARIABLE assets_falta OUTPUT_QUIET ERROR_QUIET)
  if(assets_falta)
    message(FATAL_ERROR "${ASSETS_PYTHON} cannot import ${modulo}: install the Debian package ${pacote}")
  endif()
endforeach()

find_program(ASSETS_ESPEAK espeak-ng)
if(NOT ASSETS_ESPEAK)
  message(FATAL_ERROR "espeak-ng not found (it speaks the opponents' lines): install the Debian package espeak-ng")
endif()
find_program(ASSETS_DAT dat)
if(NOT ASSETS_DAT)
  message(FATAL_ERROR "Allegro's 'dat' tool not found (it packs the datafiles): install the Debian package liballegro4-dev")
endif()

# name|file|directory|Debian package
set(ASSETS_FONTES
  "carlito|Carlito-Regular.ttf|crosextra|fonts-crosextra-carlito"
  "carlito-bold|Carlito-Bold.ttf|crosextra|fonts-crosextra-carlito"
  "sans|LiberationSans-Regular.ttf|liberation2|fonts-liberation2"
  "sans-bold|LiberationSans-Bold.ttf|liberation2|fonts-liberation2"
  "serif-bold|LiberationSerif-Bold.ttf|liberation2|fonts-liberation2")
set(ASSETS_ARGS_FONTES)
set(ASSETS_ARQUIVOS_FONTES)
foreach(fonte ${ASSETS_FONTES})
  string(REPLACE "|" ";" campos "${fonte}")
  list(GET campos 0 nome)
  list(GET campos 1 arquivo)
  list(GET campos 2 pasta)
  list(GET campos 3 pacote)
  string(MAKE_C_IDENTIFIER "ASSETS_FONTE_${nome}" var)
  find_file(${var} ${arquivo} PATHS /usr/share/fonts/truetype/${pasta} NO_DEFAULT_PATH)
  if(NOT ${var})
    message(FATAL_ERROR "Font ${arquivo} not found in /usr/share/fonts/truetype/${pasta}: install the Debian package ${pacote}")
  endif()
  list(APPEND ASSETS_ARGS_FONTES --fonte ${nome}=${${var}})
  list(APPEND ASSETS_ARQUIVOS_FONTES ${${var}})
endforeach()

file(GLOB ASSETS_GERADOR CONFIGURE_DEPENDS ${ASSETS_TOOLS}/gerar_assets.py ${ASSETS_TOOLS}/assets/*.py)
set(ASSETS_ENTRADAS ${ASSETS_DADOS}/vozes.txt ${ASSETS_DADOS}/regras.txt)

set(ASSETS_NOMES cartas.dat imagens.dat videos.dat vozes.dat calibri.pcx arial.pcx
    clique.wav erro.wav entregacarta.wav)
set(ASSETS_SAIDAS)
foreach(nome ${ASSETS_NOMES})
  list(APPEND ASSETS_SAIDAS ${JOGO_DIR}/${nome})
endforeach()

set(ASSETS_COMANDO ${ASSETS_PYTHON} -B ${ASSETS_TOOLS}/gerar_assets.py
    --dados ${ASSETS_DADOS} --dat ${ASSETS_DAT} --espeak ${ASSETS_ESPEAK} ${ASSETS_ARGS_FONTES})

add_custom_command(
  OUTPUT ${ASSETS_SAIDAS}
  COMMAND ${ASSETS_COMANDO} --saida ${JOGO_DIR}
  DEPENDS ${ASSETS_GERADOR} ${ASSETS_ENTRADAS} ${ASSETS_ARQUIVOS_FONTES}
  COMMENT "Generating cards, pictures, opening, voices, fonts and sounds into ${JOGO_DIR}"
  VERBATIM)

add_custom_target(assets ALL
  COMMAND ${ASSETS_PYTHON} -B ${ASSETS_TOOLS}/gerar_assets.py --dados ${ASSETS_DADOS} --conf-inicial ${JOGO_DIR}
  DEPENDS ${ASSETS_SAIDAS}
  COMMENT "Checking the settings file in ${JOGO_DIR}"
  VERBATIM)

# Preview: drawn by a small program on the real library from the files it
# loads, then turned into PNG.
if(NOT TARGET PkgConfig::ALLEGRO4)
  find_package(PkgConfig REQUIRED)
  pkg_check_modules(ALLEGRO4 REQUIRED IMPORTED_TARGET allegro)
endif()
add_executable(previa_assets EXCLUDE_FROM_ALL ${ASSETS_TOOLS}/previa_assets.cpp)
target_link_libraries(previa_assets PRIVATE PkgConfig::ALLEGRO4)
set(ASSETS_PREVIA ${CMAKE_BINARY_DIR}/preview)
add_custom_target(preview
  COMMAND ${CMAKE_COMMAND} -E rm -rf ${ASSETS_PREVIA}
  COMMAND ${CMAKE_COMMAND} -E make_directory ${ASSETS_PREVIA}
  COMMAND $<TARGET_FILE:previa_assets> ${JOGO_DIR} ${ASSETS_PREVIA}
  COMMAND ${ASSETS_PYTHON} -B ${ASSETS_TOOLS}/bmp_para_png.py ${ASSETS_PREVIA}
  DEPENDS assets previa_assets
  COMMENT "Drawing the preview sheets into ${ASSETS_PREVIA}"
  VERBATIM)

add_test(NAME assets_deterministicos COMMAND ${ASSETS_COMANDO} --comparar-com ${JOGO_DIR})
set_tests_properties(assets_deterministicos PROPERTIES LABELS assets TIMEOUT 600)
